// The interface names a Windows font throughout. Left to itself, the system would draw Chinese text in whichever
// fallback has the characters, often one with their Japanese forms.
#include <QCoreApplication>
#include <QFont>

namespace {

void substituteInterfaceFont()
{
    for (const char* family : {"Microsoft YaHei", "微软雅黑"})
        QFont::insertSubstitution(family, "Noto Sans CJK SC");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(substituteInterfaceFont)
