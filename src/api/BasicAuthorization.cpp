#include "api/BasicAuthorization.h"

#include <QCryptographicHash>

QByteArray makeBasicAuthorization(const QString& user, const QString& password)
{
    const QByteArray digest = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QByteArray credentials = user.toUtf8() + ':' + digest;
    return "Basic " + credentials.toBase64();
}
