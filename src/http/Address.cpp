#include "http/Address.h"

#include <QNetworkReply>

namespace Address {

bool isHttp(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool isSignedStorage(const QString& url)
{
    return url.contains("qorvAccessKeyId") || url.contains("BRIMOAccessKeyId");
}

QString withoutCredentials(const QUrl& url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}

QString errorWithoutCredentials(const QNetworkReply& reply)
{
    return reply.errorString().replace(reply.url().toString(), withoutCredentials(reply.url()));
}

} // namespace Address
