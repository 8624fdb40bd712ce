#include "common/CommonFun.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const QLatin1String fileUrlPrefix("file:///");

} // namespace

QString CommonFun::toFileUrl(const QString& path)
{
    return fileUrlPrefix + path;
}

QString CommonFun::toEncodedFileUrl(const QString& path)
{
    return toFileUrl(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
}

QString CommonFun::fromFileUrl(const QString& url)
{
    if (!url.startsWith(fileUrlPrefix, Qt::CaseInsensitive))
        return url;

    // QUrl would take a "#" or "?" in an unencoded path for the end of it.
    QString path = url.mid(fileUrlPrefix.size());
    if (!path.startsWith('/'))
        path.prepend('/');

    static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
    return QUrl::fromPercentEncoding(path.replace(strayPercent, "%25").toUtf8());
}
