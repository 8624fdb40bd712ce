// The addresses of the client's services: one getter for each entry of "allurl.ini".
#pragma once

#include <QMap>
#include <QObject>

class CUrlInfo : public QObject
{
    Q_OBJECT

public:
    CUrlInfo() = delete;

#define MURMEL_URL(getter, key, builtIn) static QString getter();
#define MURMEL_URL_ONCE(getter, key, builtIn) static QString getter();
#define MURMEL_URL_FOR(getter, key) static QString getter(const QString& id);
#include "common/UrlTable.def"

    /// The office portal's sign-on address for a user, followed by the percent-encoded target page.
    static QString getOaUrl(const QString& user);

    /// 0 when the entry is missing or no number.
    static int getUpgradePort();

    /// Adds each number range with its SIP domain; the range "000000" stands for all other numbers.
    static void getSipPhoneDomains(QMap<QString, QString>& domainsByRange);
};
