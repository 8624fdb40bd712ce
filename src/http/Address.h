// Rules for the addresses that replies name.
#pragma once

#include <QString>

class QNetworkReply;
class QUrl;

namespace Address {

/// Only these may be requested: Qt would serve a "file:" address from the local disk.
bool isHttp(const QUrl& url);

/// Whether the address carries the access key of one of the storages.
bool isSignedStorage(const QString& url);

/// The address as it may be logged, reported or stored. A storage address has its credentials in the query.
QString withoutCredentials(const QUrl& url);

/// The reply's error string, in which Qt quotes the whole address.
QString errorWithoutCredentials(const QNetworkReply& reply);

} // namespace Address
