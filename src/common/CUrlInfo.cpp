#include "common/CUrlInfo.h"

#include "common/UrlConfig.h"

#include <QUrl>

namespace {

QString entry(const QString& key, const QString& builtIn = {})
{
    const QString text = UrlConfig::instance()->value(key).toString();
    return text.isEmpty() ? builtIn : text;
}

// Not QString::arg, which would take an escape such as "%20" for a marker.
QString entryFor(const QString& key, const QString& argument)
{
    return entry(key).replace("%1", QUrl::toPercentEncoding(argument, "@"));
}

/// A host of the built-in addresses. All lie under a reserved domain, so that no request reaches a stranger.
struct Host
{
    QString operator()(const char* path) const { return QStringLiteral("%1://%2%3").arg(scheme, name, path); }

    const char* name;
    const char* scheme = "https";
};

constexpr Host service{"service.murmel.invalid"};
constexpr Host plainService{service.name, "http"};
constexpr Host passport{"passport.murmel.invalid"};
constexpr Host monitoring{"monitor.murmel.invalid"};
constexpr Host customerService{"support.murmel.invalid"};
constexpr Host administration{"admin.murmel.invalid"};
constexpr Host plainAdministration{administration.name, "http"};
constexpr Host storage{"storage.murmel.invalid:80"};
constexpr Host verificationCode{"verify.murmel.invalid"};
constexpr Host mapService{"map.murmel.invalid", "http"};
constexpr Host internalSignOn{"signon.internal.murmel.invalid"};
constexpr Host internalService{"service.internal.murmel.invalid"};
constexpr Host internalPassport{"passport.internal.murmel.invalid"};

constexpr auto none = "";
constexpr auto builtInSipDomain = "sip.murmel.invalid";
constexpr auto siblingPlugins = "libContactsPlugin.so,libChatPlugin.so,libPresencePlugin.so,libPersonCardPlugin.so,"
                                "libImageViewerPlugin.so,libCloudDiskPlugin.so,libAppCenterPlugin.so,"
                                "libConferencePlugin.so,libPhonePlugin.so";

QString administrationSignOn()
{
    const QString loginPage = plainAdministration("/eadmin-web/login/login.do");
    const QString authPage = plainAdministration("/eadmin-web/auth?targetUrl=") + QUrl::toPercentEncoding(loginPage);
    return passport("/ids/login?service=") + QUrl::toPercentEncoding(authPage) + "&loginTheme=eadmin-web";
}

QString importTemplate()
{
    return storage("/zevra/imsrvBrimo/q3ZkT7wLm0XcB9vRf2HyN6sJd4PaG8uEo1KiV5tWb7QxM3nCz9LrD2hYe6SgU0Af.txt")
           + "?BRIMOAccessKeyId=" + entry("/ImportTemp/accessKeyId")
           + "&Expires=1492068693&Signature=" + entry("/ImportTemp/signature") + "&qorvAccessKeyId=0";
}

} // namespace

#define MURMEL_URL(getter, key, builtIn)                                                                               \
    QString CUrlInfo::getter()                                                                                         \
    {                                                                                                                  \
        return entry(key, builtIn);                                                                                    \
    }
#define MURMEL_URL_ONCE(getter, key, builtIn)                                                                          \
    QString CUrlInfo::getter()                                                                                         \
    {                                                                                                                  \
        static const QString url = entry(key, builtIn);                                                                \
        return url;                                                                                                    \
    }
#define MURMEL_URL_FOR(getter, key)                                                                                    \
    QString CUrlInfo::getter(const QString& id)                                                                        \
    {                                                                                                                  \
        return entryFor(key, id);                                                                                      \
    }
#include "common/UrlTable.def"

QString CUrlInfo::getOaUrl(const QString& user)
{
    return entryFor("oaurl/theurl/", user) + QUrl::toPercentEncoding(entry("oaurl/tarurl/"));
}

int CUrlInfo::getUpgradePort()
{
    return entry("/upgrade/port").toInt();
}

void CUrlInfo::getSipPhoneDomains(QMap<QString, QString>& domainsByRange)
{
    const QString catchAll = tr("000000");
    for (int index = 0;; ++index) {
        const QString domain = entry(QStringLiteral("/sipphone/domain%1").arg(index));
        if (domain.isEmpty())
            break;
        const QString rangesKey = QStringLiteral("/sipphone/numrange%1").arg(index);
        const QStringList ranges = UrlConfig::instance()->value(rangesKey).toStringList();
        if (ranges.join(QString()).isEmpty()) {
            domainsByRange[catchAll] = domain;
            break;
        }
        for (const QString& range : ranges)
            domainsByRange[range] = domain;
    }
    if (domainsByRange.isEmpty())
        domainsByRange[catchAll] = builtInSipDomain;
}

#include "moc_CUrlInfo.cpp"
