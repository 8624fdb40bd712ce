// CommonFun: the icon font, which the host may lend through its context.
#include "common/CommonFun.h"

#include "host/HostContext.h"

#include <QFont>
#include <QFontDatabase>

namespace {

constexpr auto iconFontPath = "Resources/BaseConfig/korvelimiconfont.ttf";
constexpr int iconFontPixelSize = 12;

} // namespace

QFont CommonFun::iconFont()
{
    if (const HostContext* context = globalData(); context && context->iconFont())
        return *context->iconFont();

    // Without the file the family is empty, which selects the application's font.
    static const QString family =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(iconFontPath)).value(0);
    QFont font(family);
    font.setPixelSize(iconFontPixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
