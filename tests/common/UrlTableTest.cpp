/*
 * Checks the CUrlInfo getters against a settings file that the tests fill at
 * UrlConfig::filePath(). plainEntries expands UrlTable.def into pairs of getter and key, so the
 * tests that loop over it pick up new rows by themselves. Where the file holds no usable value,
 * the tests expect a built-in one or an empty text. Some getters keep their first answer for the
 * life of the process, which is why one test runs in a process of its own.
 */
#include "common/CUrlInfo.h"
#include "common/UrlConfig.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

struct Entry
{
    QString (*getter)();
    QString key;
};

QList<Entry> plainEntries()
{
    // The table is included inside the list, where each row becomes one Entry. MURMEL_URL_FOR rows
    // expand to nothing and are left out.
    return {
#define MURMEL_URL(getter, key, builtIn) {&CUrlInfo::getter, key},
#define MURMEL_URL_ONCE(getter, key, builtIn) {&CUrlInfo::getter, key},
#define MURMEL_URL_FOR(getter, key)
#include "common/UrlTable.def"
    };
}

void useTable(const QByteArray& content)
{
    QFile file(UrlConfig::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // QSettings objects on one file share their data within a process. The sync makes them take in
    // what was written past them.
    QSettings(UrlConfig::filePath(), QSettings::IniFormat).sync();
}

QMap<QString, QString> sipDomains(QMap<QString, QString> domains = {})
{
    CUrlInfo::getSipPhoneDomains(domains);
    return domains;
}

} // namespace

class UrlTableTest : public QObject
{
    Q_OBJECT

private slots:
    void everyGetterAnswersFromTheFile()
    {
        // A read-once getter shows a process only one of its two sources, so this one needs a process of its own.
        if (!QCoreApplication::arguments().contains(QTest::currentTestFunction())) {
            // The child gets the test's name as its argument, so there the condition is false and
            // the real checks run. Its exit code is 0 when they pass.
            QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {QTest::currentTestFunction()}), 0);
            return;
        }
        QSettings table(UrlConfig::filePath(), QSettings::IniFormat);
        for (const Entry& entry : plainEntries())
            table.setValue(entry.key, "first" + entry.key);
        for (const Entry& entry : plainEntries())
            QCOMPARE(entry.getter(), "first" + entry.key);

        for (const Entry& entry : plainEntries())
            table.setValue(entry.key, "second" + entry.key);
        QStringList readOnce;
        for (const Entry& entry : plainEntries()) {
            // A getter that does not give the second value has kept the first. Keys begin with a
            // slash, so section 1 is the group.
            if (entry.getter() != "second" + entry.key)
                readOnce << entry.key.section('/', 1, 1);
        }
        QCOMPARE(readOnce.count("favorite"), 3);
        QCOMPARE(readOnce.count("historymsg"), 4);
        QCOMPARE(readOnce.size(), 7);
    }

    void builtInValuesLieOnReservedHosts()
    {
        // Neither an empty value nor a,b, which QSettings reads as a list, serves as an address,
        // so the built-in ones are expected below.
        useTable("[dynamic]\ngetHotStatus=\ngetHotTopics=a,b\n");
        QMap<QString, int> perHost;
        for (const Entry& entry : plainEntries()) {
            if (const QUrl url(entry.getter()); !url.host().isEmpty() && entry.key != "/dynamic/mapService") {
                QVERIFY2(url.host().endsWith(".invalid"), qPrintable(entry.key));
                ++perHost[url.host()];
            }
        }
        QList<int> counts = perHost.values();
        std::sort(counts.begin(), counts.end());
        // These are the numbers of addresses per host, sorted, so a new address in the table
        // changes them.
        QCOMPARE(counts, (QList<int>{1, 1, 1, 1, 1, 2, 3, 4, 11, 106}));

        QCOMPARE(QUrl(CUrlInfo::getHotStatusUrl()).path(), "/center/status/getHotStatus.do");
        QCOMPARE(QUrl(CUrlInfo::getHotTopicsUrl()).path(), "/center/topic/getHotTopics.do");
        QCOMPARE(QUrl(CUrlInfo::getFavoriteAddUrl()).path(), "/center/favorites/addFavorite.do");
        QVERIFY(CUrlInfo::getImAuthUrl().startsWith("http://"));
        QCOMPARE(CUrlInfo::getDynamicUrl(), "");
        QCOMPARE(CUrlInfo::getClientId(), "im_01");
        QCOMPARE(CUrlInfo::getPluginDlls().count(','), 8);
        QCOMPARE(CUrlInfo::getUpgradePort(), 0);
        // The innermost address is encoded twice, its colon becoming %3A and then %253A. The
        // back-reference demands the same host in both places.
        QVERIFY(CUrlInfo::getEnterpriseBackgroundSingleUrl().contains(QRegularExpression(
            R"(/ids/login\?service=http%3A%2F%2F([\w.]+)%2Feadmin-web%2Fauth%3FtargetUrl%3Dhttp%253A%252F%252F\1)"
            R"(%252Feadmin-web%252Flogin%252Flogin\.do&loginTheme=eadmin-web$)")));
    }

    void secretsComeOnlyFromTheFile()
    {
        useTable("");
        QCOMPARE(CUrlInfo::getReportSigningText(), "");
        QVERIFY(CUrlInfo::getImportTemplateUrl().contains("?BRIMOAccessKeyId=&Expires=1492068693&Signature=&"));

        QFile shipped(Sandbox::builtAppFolder() + "/allurl.ini");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        useTable(shipped.readAll());
        QVERIFY(CUrlInfo::getReportSigningText().contains(QRegularExpression("^[A-Za-z0-9]{9}$")));
        QVERIFY(CUrlInfo::getImportTemplateUrl().contains(QRegularExpression(
            R"(:80/zevra/imsrvBrimo/\w{64}\.txt\?BRIMOAccessKeyId=K7JP5DYXE43743QZ&Expires=1492068693)"
            R"(&Signature=Qa8vXm2LrT5wYc9EdN4pHs7kBzu%3D&qorvAccessKeyId=0$)")));
    }

    void argumentsArePercentEncoded()
    {
        useTable("[roster]\nmodifygroupurl=g/%1/rename\ndeletegroupurl=plain\ndeletecontactsurl=d/%1\n"
                 "contactsbygroupidurl=c%20/%1\n[oaurl]\ntheurl=s?u=%1&to=\ntarurl=a/b?c=d\n[upgrade]\nport=8080\n");
        QCOMPARE(CUrlInfo::getModifyGroupUrl("42"), "g/42/rename");
        QCOMPARE(CUrlInfo::getDeleteGroupUrl("42"), "plain");
        // The slash is encoded, so the id stays one path segment.
        QCOMPARE(CUrlInfo::getDeleteContactsUrl("../a@b?组"), "d/..%2Fa@b%3F%E7%BB%84");
        QCOMPARE(CUrlInfo::getContactsByGroupIdUrl("7"), "c%20/7");
        QCOMPARE(CUrlInfo::getOaUrl("u1"), "s?u=u1&to=a%2Fb%3Fc%3Dd");
        QCOMPARE(CUrlInfo::getUpgradePort(), 8080);
    }

    void sipDomainsAreReadUpToTheCatchAll()
    {
        using Domains = QMap<QString, QString>;
        // domain1 has no ranges and becomes the catch-all 000000. Reading ends there, so domain2
        // is absent from the result.
        useTable("[sipphone]\ndomain0=a\nnumrange0=010,020\ndomain1=b\ndomain2=c\nnumrange2=030\n");
        QCOMPARE(sipDomains(), (Domains{{"010", "a"}, {"020", "a"}, {"000000", "b"}}));

        // As the shipped table writes a domain without ranges.
        useTable("[sipphone]\ndomain0=a\nnumrange0=\ndomain1=b\n");
        QCOMPARE(sipDomains(), (Domains{{"000000", "a"}}));
        useTable("[sipphone]\ndomain0=a\nnumrange0=010\n");
        QCOMPARE(sipDomains(), (Domains{{"010", "a"}}));

        // Without domain0 the table counts as empty and a built-in catch-all is used. A map that
        // already holds something is left as it is.
        useTable("[sipphone]\ndomain1=b\n");
        QVERIFY(sipDomains().value("000000").endsWith(".invalid"));
        QCOMPARE(sipDomains({{"1", "mine"}}), (Domains{{"1", "mine"}}));
    }
};

MURMEL_TEST_MAIN(UrlTableTest)
#include "UrlTableTest.moc"
