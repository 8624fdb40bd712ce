// The value of an "Authorization" header in the basic scheme.
#pragma once

#include <QString>

/// The password goes in as its SHA-256 digest in hexadecimal.
QByteArray makeBasicAuthorization(const QString& user, const QString& password);
