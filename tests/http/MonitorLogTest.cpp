#include "HttpTestSupport.h"

#include "http/MonitorLog/MachineInfo.h"
#include "http/MonitorLog/MonitorLogger.h"
#include "http/MonitorLog/MonitorLoggerHolder.h"
#include "support/Files.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QVersionNumber>

namespace {

const QString perfKey = "/logupload/monitorPerf";
const QString customKey = "/logupload/motitorCustom";

MonitorRecord httpRecord(int status, const QString& url = "http://host/call")
{
    MonitorRecord record;
    record.setBeginTime("20160701080000123");
    record.setUrl(url);
    record.setStatusCode(status);
    record.setElapsedTime("12");
    record.setLength("13");
    record.setResponseSize(345);
    record.setRequestBody("a=1&b=2");
    return record;
}

QString storePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DataLocation) + "/FailMonitorLog/failMonitorLog.xml";
}

int storedCount()
{
    return readFile(storePath()).count("<MonitorLog ");
}

} // namespace

class MonitorLogTest : public QObject
{
    Q_OBJECT

    TestHost& m_host = TestHost::instance();
    TestServices m_services;
    standin::Server& m_server = m_services.server;
    std::unique_ptr<CMonitorLogger> m_logger;

    bool isIdle() const { return m_logger->children().isEmpty(); }
    void send(const QString& sign, const QString& text)
    {
        m_logger->sendLog({m_server.url(perfKey), text, true, sign});
    }

    QByteArray sentBodies() const
    {
        QByteArrayList bodies;
        for (const standin::Request& request : m_server.requests(perfKey))
            bodies << request.body;
        return bodies.join(' ');
    }

private slots:
    void init()
    {
        m_logger = std::make_unique<CMonitorLogger>();
        m_server.reset();
        m_services.monitor.clear();
        QFile::remove(storePath());
    }

    void cleanupTestCase() { m_logger.reset(); }

    void thirtiethGoodCallUploadsTheBatchSignedWithTheTablesText()
    {
        QSettings table("allurl.ini", QSettings::IniFormat);
        table.setValue("/logupload/signText", "otherText");
        table.sync();
        for (int i = 0; i < 29; ++i)
            m_logger->addHttpRecord(httpRecord(i == 0 ? 0 : 200));
        QVERIFY(isIdle());
        m_logger->addHttpRecord(httpRecord(200));
        table.setValue("/logupload/signText", standin::MonitorService::signText);
        table.sync();

        WAIT_FOR_EQUAL(m_server.requests().size(), 1);
        const standin::Request upload = m_server.requests(perfKey).value(0);
        const QStringList records = upload.field("http_data").split("#@#");
        QCOMPARE(records.size(), 30);
        QCOMPARE(records.last(), "20160701080000123|http://host/call||200|12|13|345||");
        QCOMPARE(upload.field("sign"), QCryptographicHash::hash("otherText", QCryptographicHash::Md5).toHex());
        QVERIFY(matches(upload.body, "sys_data=[^&]+&run_data=&http_data=[^&]+&perf_data=&sign=\\w{32}"));
        QCOMPARE(upload.header("Cookie"), "");
    }

    void aTableWithoutTheSigningTextIsWarnedOfAtTheFirstUpload()
    {
        QSettings table("allurl.ini", QSettings::IniFormat);
        table.remove("/logupload/signText");
        table.sync();
        const auto restore = qScopeGuard([&] {
            table.setValue("/logupload/signText", standin::MonitorService::signText);
            table.sync();
        });
        const qsizetype logStart = m_host.logText().size();
        for (const char* field : {"first", "second"}) {
            m_logger->setSysInfoField1(field);
            m_logger->uploadSysInfo();
            WAIT_FOR(m_server.requests().size() >= 1 && isIdle());
            m_server.reset();
        }

        const QStringList warnings = m_host.logText().mid(logStart).split('\n').filter("/logupload/signText");
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains("[WARN]"), qPrintable(warnings[0]));
    }

    void largeRecordsGoOutBeforeTheThirtieth()
    {
        m_logger->addHttpRecord(httpRecord(200, QString(19000, u'x')));
        QVERIFY(isIdle());
        m_logger->addHttpRecord(httpRecord(200, QString(1000, u'x')));
        WAIT_FOR_EQUAL(m_services.monitor.records("http_data").size(), 2);
    }

    void failedCallIsRepeatedAsACustomRecordAtOnce()
    {
        m_logger->setSerialNumber("kv|1");
        MonitorRecord record = httpRecord(404);
        record.setErrorCode(203);
        record.setErrorString("没有");
        m_logger->addHttpRecord(record);

        WAIT_FOR_EQUAL(m_services.monitor.records("http_data").size(), 1);
        QCOMPARE(m_services.monitor.records("custom_data"),
                 QStringList{"20160701080000123|biz|HttpCustom|KV:kv%7C1:S#$#Url:http%3A%2F%2Fhost%2Fcall:S#$#"
                             "BeginTime:20160701080000123:T#$#Length:13:D#$#StatusCode:404:D#$#"
                             "RequestBody:a%3D1%26b%3D2:S#$#ErrorCode:203:S#$#ErrorInfo:%E6%B2%A1%E6%9C%89:S"});
    }

    void describesTheMachineAndReportsACrash()
    {
        m_logger->setSysInfoField1("one");
        m_logger->setSerialNumber("kv");
        m_logger->uploadSysInfo();
        m_logger->setCrashRecord({{"where", "why"}, 7});
        WAIT_FOR_EQUAL(m_services.monitor.records("crash_data"), QStringList{"where|why"});

        // Both uploads were accepted, so Chinese characters were signed as "?".
        QCOMPARE(m_services.monitor.records("sys_data").size(), 2);
        QCOMPARE(m_services.monitor.records("sys_data")[0], "KorvelIM_PC|one|PC|制造商未知|"
                                                                + QSysInfo::prettyProductName() + "|硬件设备类型未知|"
                                                                + firstMacAddress() + "||||||kv||2016.07||||||||");
        QVERIFY(firstMacAddress() != "00:00:00:00:00:00");
    }

    void namesTheWindowsVersionsOfItsTable()
    {
        const std::pair<QVersionNumber, const char*> rows[] = {
            {{4, 0}, "Windows NT"},          {{5, 0}, "Windows 2000"},
            {{5, 1, 2600}, "Windows XP"},    {{5, 2}, "Windows Server 2003"},
            {{6, 0, 6002}, "Windows Vista"}, {{6, 1, 7601}, "Windows 7"},
            {{6, 2}, "Unknown Windows"},     {{10, 0, 19045}, "Unknown Windows"},
            {{3, 51}, "Unknown Windows"},
        };
        for (const auto& [version, name] : rows)
            QCOMPARE(windowsVersionName(version), name);
        // This is no Windows.
        QCOMPARE(windowsVersionName(), QSysInfo::prettyProductName());
    }

    void holderFlushesTheHostsLoggerBeforeItReturns()
    {
        static auto* const hostsLogger = new CMonitorLogger;
        m_host.context().setMonitorLogger(hostsLogger);
        MonitorLoggerHolder* holder = MonitorLoggerHolder::instance();
        QCOMPARE(holder->logger(), hostsLogger);

        holder->setEnabled(false);
        holder->addHttpRecord(httpRecord(500));
        holder->setEnabled(true);
        holder->setRunTag1("t1");
        holder->setRunTag2("t2");
        holder->addPerfRecord({{"a", "b", "c", "d", "e", "f"}});
        MonitorCustomRecord custom;
        custom.begin("biz", "Login");
        custom.end();
        holder->flush();

        const auto only = [this](const char* field, const char* pattern) {
            return matches(m_services.monitor.records(field).join('\n'), pattern);
        };
        QVERIFY(only("http_data", ""));
        QVERIFY(only("perf_data", R"(a\|b\|c\|d\|e\|f)"));
        QVERIFY(only("run_data", R"(\d{17}\|t1\|t2\|\|\d+\|[1-9]\d*\|[1-9]\d*)"));
        QVERIFY(only("custom_data",
                     R"(\d{17}\|biz\|Login\|KV::S#\$#BeginTime:\d{17}:T#\$#EndTime:\d{17}:T#\$#Length:\d+:D)"));
    }

    void uploadsGoOneAtATimeByTheirSignsEvenWhenTheyShareOne()
    {
        m_server.script(perfKey, Reply(), standin::Server::always);
        send("m", "first");
        send("z", "last");
        send("m", "same-sign");
        send("a", "smallest");
        QCOMPARE(m_logger->children().size(), 1);
        WAIT_FOR(isIdle());
        QCOMPARE(sentBodies(), "first smallest same-sign last");
    }

    void failedUploadsAreSentByTheNextLogger()
    {
        m_server.script(perfKey, Reply(204));
        m_server.script(perfKey, Reply::silence());
        send("s", "one");
        send("s", "two");
        WAIT_FOR_EQUAL(m_server.requests(perfKey).size(), 2);
        QVERIFY(hurryNextTimer(m_logger.get()));
        WAIT_FOR(isIdle());
        const QByteArray store = readFile(storePath());
        QVERIFY(store.contains("<MonitorLogs>") && store.contains(R"(logData="two")")
                && store.contains(R"(Async="1")"));
        QCOMPARE(storedCount(), 2);

        m_logger = std::make_unique<CMonitorLogger>();
        m_server.reset();
        m_server.script(perfKey, Reply(), 2);
        m_server.script(perfKey, Reply(500));
        send("t", "fresh");
        WAIT_FOR(isIdle());
        QCOMPARE(sentBodies(), "fresh one two");
        QCOMPARE(storedCount(), 1);
        QVERIFY(readFile(storePath()).contains(R"(logData="two")"));
    }

    void storedUploadIsNotSentTwiceAtOnceAndIsDroppedAfterThreeFailures()
    {
        const QString url = m_server.url(customKey);
        writeFile(storePath(), R"(<MonitorLogs><MonitorLog sign="s" logData="old" Async="1" url=")" + url.toUtf8()
                                   + R"("/></MonitorLogs>)");
        m_server.script(perfKey, Reply(), standin::Server::always);
        m_server.script(customKey, Reply(500).held());
        m_server.script(customKey, Reply(500), standin::Server::always);
        send("a", "1");
        send("b", "2");
        WAIT_FOR(sentBodies() == "1 2" && m_logger->children().size() == 1 && !m_server.requests(customKey).isEmpty());
        m_server.release();

        for (int failures = 1; failures <= 3; ++failures) {
            WAIT_FOR(isIdle());
            QCOMPARE(m_server.requests(customKey).size(), failures);
            QCOMPARE(storedCount(), failures < 3 ? 1 : 0);
            send("c", "next");
        }
    }

    void storeTakesAThousandAndStartsAfreshOverGarbage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("count");
        const auto storeOf = [](int count) -> QByteArray {
            return "<MonitorLogs>" + QByteArray(R"(<MonitorLog sign="x"/>)").repeated(count) + "</MonitorLogs>";
        };
        QTest::newRow("one place left") << storeOf(999) << 1000;
        QTest::newRow("full") << storeOf(1000) << 1000;
        QTest::newRow("garbage") << QByteArray("<MonitorLogs><Moni") << 1;
    }

    void storeTakesAThousandAndStartsAfreshOverGarbage()
    {
        QFETCH(QByteArray, content);
        writeFile(storePath(), content);
        send("s", "wrongly signed");
        WAIT_FOR(isIdle());
        QTEST(storedCount(), "count");
    }
};

MURMEL_TEST_MAIN(MonitorLogTest)

#include "MonitorLogTest.moc"
