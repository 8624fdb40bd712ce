#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QProcess>

namespace platform {

bool openPath(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void openWithChosenProgram(const QString& path)
{
    const QString program = QFileDialog::getOpenFileName(nullptr, "打开方式", "/usr/bin");
    if (!program.isEmpty())
        QProcess::startDetached(program, {QFileInfo(path).absoluteFilePath()});
}

QIcon fileTypeIcon(const QString& fileName)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    if (type.isDefault())
        return {};
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), plainFileIcon()));
}

QIcon plainFileIcon()
{
    return QFileIconProvider().icon(QFileIconProvider::File);
}

QIcon folderIcon()
{
    return QFileIconProvider().icon(QFileIconProvider::Folder);
}

} // namespace platform
