#include "http/HttpFileDownload.h"

#include "http/Address.h"

bool HttpFileDownload::isRedirectAllowed(const QString& url) const
{
    return !Address::isSignedStorage(url);
}
