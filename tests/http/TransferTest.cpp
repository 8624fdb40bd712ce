/*
 * Drives CHttpFunNew through whole uploads and downloads against local test services, and checks
 * the result, the requests that arrived and the files on disk. A test scripts the replies it needs
 * and builds a request with describe(); start() creates the transfer and collects its signals, and
 * outcome() waits until the object is gone and boils the collected results down to one. All tests
 * share one set of services, so init() sets up a new folder and the default storage, and cleanup()
 * resets the server and waits for open replies. The last two tests depend on their place, because
 * they look for what earlier ones left behind.
 */
#include "HttpTestSupport.h"
#include "UntrustedServer.h"

#include "http/HttpFunNew.h"
#include "http/MonitorLog/MonitorLoggerHolder.h"
#include "platform/SystemInfo.h"
#include "support/Files.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>

using standin::Storage;
using standin::Storages;

// Lets a storage be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(standin::Storage)

namespace {

// These strings serve both as the path of a service, in url(), and as the key under which the
// server scripts replies and records requests.
const QString uploadKey = "/ImFile/uploadFileUrl";
const QString pointKey = "/ImFile/downloadPointUrl";
const QString queryKey = "/ImFile/queryObjectIdUrl";
const QString callbackKey = "/brimo/brimoCallbackUrl";
const QString shareKey = "/sharefileup/theurl";
const QString saveKey = "/Cloud/saveofflinefiletopan";
const QString storageKey = Storages::qorvDownloadKey;
// As the last argument of script(), it keeps a reply in force for every request instead of for a
// given number of them.
constexpr int always = standin::Server::always;
// The SHA-1 of "abc", with the local file's suffix.
const QByteArray hashedName = "A9993E364706816ABA3E25717850C26C9CD0D89D.Png";

// The size is also the seed, so equal sizes give equal bytes on each run. The range is filled with
// 32-bit numbers, 750000 of them for 3000000 bytes; a size that is not a multiple of 4 would end
// in up to three zero bytes.
QByteArray noise(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator(size).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

} // namespace

class TransferTest : public QObject
{
    Q_OBJECT

    TestHost& m_host = TestHost::instance();
    TestServices m_services;
    // Refers into m_services and therefore has to be declared after it.
    standin::Server& m_server = m_services.server;
    // Handed to the host's context in initTestCase(); cleanup() looks among its children for
    // replies that are still open.
    QNetworkAccessManager m_hostsManager;
    // Serves as the local file of uploads and as the stored object "file" of downloads.
    const QByteArray m_content = noise(3000000);
    // Optional, so that emplace() in init() can delete the previous test's folder and create a new
    // one.
    std::optional<QTemporaryDir> m_folder;
    QString m_path;
    // Becomes null when the transfer deletes itself, which is how outcome() notices the end. Each
    // start() overwrites it, so it follows the latest transfer.
    QPointer<CHttpFunNew> m_transfer;
    QList<HttpResponseData> m_results;
    QList<QPair<qlonglong, qlonglong>> m_progress;

    // Fills in the values that the various kinds need, so that a test changes just the ones it is
    // about. Kinds that do not use a value leave it out of their form.
    HttpRequestInfo describe(int kind) const
    {
        HttpRequestInfo request;
        request.setUrl(m_server.url(uploadKey));
        request.setRequestType(kind);
        request.setFilePath(m_path);
        request.setFileName("abc");
        // The forms carry this text as it stands, even when a test writes a shorter file.
        request.setFileSize("3000000");
        // Several values hold characters that show how they are treated on the way: "fi le" is
        // sent as "file" by kinds 4 and 5, "c&1" as "c%261", and the sender below is cut to "me".
        request.setObjectId("fi le");
        request.setSender("me@host/pc");
        request.setReceiver("room 7");
        request.setSelfUserId("10001");
        request.setSessionId("s1");
        request.setSequence("42");
        request.setFolderId("f1");
        request.setCloudUserId("c&1");
        request.setIsThumbnail(true);
        // outcome() compares this id, the tag and the caller data with the same literals, so
        // change them in both places.
        request.setTransferId("transfer");
        request.setTag(9);
        request.setCallerData("mine");
        return request;
    }

    // The offset is the first byte still wanted: an offset of 1200000 asks the storage for
    // "bytes=1200000-".
    HttpRequestInfo resuming(int kind, qint64 offset) const
    {
        HttpRequestInfo request = describe(kind);
        request.setResume(true);
        request.setResumeOffset(offset);
        return request;
    }

    // Connects before it sends, because a request with a missing value gives its result while
    // httpRequest() is still running.
    void start(const HttpRequestInfo& request)
    {
        m_transfer = new CHttpFunNew;
        connect(m_transfer, &CHttpFunNew::signal_httpRequestFinished,
                [this](const HttpResponseData& result) { m_results << result; });
        connect(m_transfer, &CHttpFunNew::signal_httpProgress, [this](const QString&, qlonglong done, qlonglong total) {
            m_progress.append({done, total});
        });
        m_transfer->httpRequest(request);
    }

    /// Waits for the object to go. Anything but one result that echoes the request comes back as an error text.
    HttpResponseData outcome()
    {
        // A transfer that has already gone must not be waited for, as its destroyed signal will
        // not come again.
        const bool ended = !m_transfer || QSignalSpy(m_transfer.data(), &QObject::destroyed).wait(60000);
        // Empties the list as well, so that the next run in the same test counts from zero.
        const QList<HttpResponseData> results = std::exchange(m_results, {});
        // Without a result this is a default one, which then gets the error text "0 results".
        // Tests use that text to expect an end without any result.
        HttpResponseData result = results.value(0);
        if (!ended || results.size() != 1)
            result.setErrorString(ended ? QStringLiteral("%1 results").arg(results.size()) : "still running");
        else if (result.getTransferId() != "transfer" || result.getTag() != 9 || result.getCallerData() != "mine")
            result.setErrorString("no echo");
        return result;
    }

    HttpResponseData run(const HttpRequestInfo& request)
    {
        start(request);
        return outcome();
    }

    // Looks at the first request for the key; the body is empty if none arrived.
    QByteArray bodyOf(const QString& key) const { return m_server.requests(key).value(0).body; }
    QString tmpPath() const { return m_path + ".tmp"; }
    // Reads the ini file that lies beside a partial download, for example
    // "FileInfo/TransferedSize" in "<path>.tmp.cfg". The names have to be spelled as the program
    // writes them.
    QVariant sideValue(const QString& name) const
    {
        return QSettings(m_path + ".tmp.cfg", QSettings::IniFormat).value("FileInfo/" + name);
    }

private slots:
    void initTestCase()
    {
        m_host.context().setNetworkAccessManager(&m_hostsManager);
        // Stored without the space, since most kinds ask for "fi le" as "file".
        m_services.files.put("file", m_content);
    }

    void init()
    {
        m_folder.emplace();
        m_path = m_folder->filePath("图 1.Png");
        m_progress.clear();
        // An earlier test may have switched to the other storage.
        m_services.files.useStorage(Storage::Qorv);
    }

    void cleanup()
    {
        m_server.reset();
        // A reply that is still open could otherwise reach into the next test or occupy a place in
        // the transfer queue.
        WAIT_FOR(pooledReplies().isEmpty() && m_hostsManager.findChildren<QNetworkReply*>().isEmpty());
    }

    // The rows cover kinds 1 to 14. The parameters of these forms are in alphabetical order, and a
    // body is compared as a whole, so an extra or missing one fails too.
    void eachKindOpensWithItsForm_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("body");
        const QByteArray name = "fileName=" + hashedName;
        const auto row = [](int kind, const QString& key, const QByteArray& body) {
            QTest::addRow("%d", kind) << kind << key << body;
        };
        row(1, uploadKey, name + "&fileSize=3000000&fileType=permanent");
        for (int kind : {2, 7, 8, 11, 12})
            row(kind, uploadKey, "fileType=permanent");
        for (int kind : {3, 9, 13})
            row(kind, uploadKey, name + "&fileSize=3000000&fileType=temporary&receiver=room 7&sender=me");
        for (int kind : {4, 14})
            row(kind, pointKey, name + "&fileType=temporary&requestId=file&sequence=42&sessionId=s1");
        // Kind 5 sends the plain name and an object id, while kind 6 below sends the hashed name
        // and a request id.
        row(5, pointKey, "fileName=abc&fileType=permanent&isThumbnail=true&objectId=file");
        row(6, pointKey, name + "&fileType=temporary&isThumbnail=true&requestId=file&sequence=42&sessionId=s1");
        // The user id is escaped here, but the space in the object id stays as it is.
        row(10, "/Cloud/downcloudfile", "objectId=fi le&userId=c%261");
    }

    void eachKindOpensWithItsForm()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        writeFile(m_path, "small");
        // Kind 10 asks for the id with its space, so the object has to exist under that name as
        // well.
        m_services.files.put("fi le", "in the cloud");
        // Beyond sending its form, the transfer has to run to its end without an error.
        QCOMPARE(run(describe(kind)).getErrorString(), "");
        QTEST(bodyOf(key), "body");
    }

    void missingValueFailsAtOnce()
    {
        HttpRequestInfo picture = describe(5);
        // Blanks alone count as missing.
        picture.setObjectId("  ");
        HttpRequestInfo cloud = describe(10);
        cloud.setCloudUserId(" ");
        for (const HttpRequestInfo& request : {picture, cloud}) {
            start(request);
            // The result is there as soon as start() returns, before any event loop has run.
            QCOMPARE(m_results.size(), 1);
            QCOMPARE(outcome().getErrorString(), "error Parameter!");
        }
    }

    void uploadArrivesUnchanged_data()
    {
        QTest::addColumn<Storage>("storage");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("followUpKey");
        QTest::addColumn<QString>("followUp"); // <id> stands for the request id.
        QTest::addColumn<QString>("fileIdAndSize");
        // %1 becomes the file type. For a picture this gives
        // "requestId=<id>&fileType=permanent&objectId=obj<id>&fileSize=3000000".
        const QString callback = "requestId=<id>&fileType=%1&objectId=obj<id>&fileSize=3000000";
        // The last column joins file id and size text with a space, so "obj<id> " expects an empty
        // size.
        QTest::newRow("picture, Qorv") << Storage::Qorv << 1 << queryKey << "requestId=<id>"
                                       << "obj<id> ";
        QTest::newRow("picture, Brimo") << Storage::Brimo << 1 << callbackKey << callback.arg("permanent")
                                        << "obj<id> 3000000";
        QTest::newRow("chat, Brimo") << Storage::Brimo << 3 << callbackKey << callback.arg("temporary")
                                     << "<id> 3000000";
        // The follow-up names the file as it is called on the disk, in percent-encoded UTF-8, and
        // not by its hash.
        QTest::newRow("cloud") << Storage::Qorv << 9 << saveKey
                               << "folderId=f1&userId=c%261&requestId=<id>&fileName=%E5%9B%BE%201.Png"
                               << "<id> 3000000";
        QTest::newRow("group") << Storage::Brimo << 13 << shareKey
                               << "fileName=%E5%9B%BE%201.Png&fileSize=3000000&groupId=room%207&requestId=<id>"
                               << "<id> ";
    }

    void uploadArrivesUnchanged()
    {
        QFETCH(Storage, storage);
        QFETCH(int, kind);
        QFETCH(QString, followUpKey);
        m_services.files.useStorage(storage);
        writeFile(m_path, m_content);
        const HttpResponseData result = run(describe(kind));
        QCOMPARE(result.getErrorString(), "");

        // The id is not known beforehand. It is read from the follow-up request and then put back
        // as "<id>" in the texts to compare.
        const QString id = m_server.requests(followUpKey).value(0).field("requestId");
        QVERIFY(m_services.files.content(id) == m_content);
        QTEST(QString(bodyOf(followUpKey)).replace(id, "<id>"), "followUp");
        QTEST(QString(result.getFileId() + ' ' + result.getSizeText()).replace(id, "<id>"), "fileIdAndSize");
        // A group upload reports both ids: the request id as file id and the object id as shared
        // file id.
        QCOMPARE(result.getSharedFileId(), kind == 13 ? "obj" + id : "");
        QVERIFY(!m_progress.isEmpty());

        const bool isQorv = storage == Storage::Qorv;
        const auto sent = m_server.requests(isQorv ? Storages::qorvUploadKey : Storages::brimoUploadKey).value(0);
        QCOMPARE(sent.method, isQorv ? "POST" : "PUT");
        // The receiver sees the hashed name, and the part's headers have to come in exactly this
        // order.
        QVERIFY(sent.body.contains("\r\nContent-Type: file\r\nContent-Disposition: form-data; name=\"file\";filename=\""
                                   + hashedName + "\"\r\n\r\n"));
        if (isQorv) {
            // The parameters travel as one query item, with "*" between name and value and commas
            // between the pairs.
            QCOMPARE(sent.queryItem("req_params"), "requestId*" + id + ",qorvAccessKeyId*" + Storages::accessKeyId
                                                       + ",userId*10001,policy*public-read,callbackUri*"
                                                       + m_server.url("/ImFile/qorvCallback"));
        }
    }

    void uploadIsStreamedFromTheDisk()
    {
        constexpr qint64 sizeKb = 512 * 1024;
        // Growing an empty file gives 512 MB without having to hold them in memory here, which
        // would spoil the measurement.
        QVERIFY(QFile::resize(writeFile(m_path, {}), sizeKb * 1024));
        QTcpServer neverReads;
        QVERIFY(neverReads.listen(QHostAddress::LocalHost));
        // The system still completes the connection, so the client can send until the socket
        // buffers are full and then gets stuck.
        neverReads.pauseAccepting();
        const QByteArray url = "http://127.0.0.1:" + QByteArray::number(neverReads.serverPort());
        // The form's reply sends the upload to that listener instead of to the storage.
        m_server.script(uploadKey, Reply::ok("{\"url\":\"" + url + "\"}"));

        const quint64 residentKb = processWorkingSetKb();
        start(describe(1));
        WAIT_FOR(!m_progress.isEmpty());
        // Growth of up to 256 MB, half the file, is tolerated; reading the whole file into memory
        // would exceed that.
        QVERIFY(processWorkingSetKb() < residentKb + sizeKb / 2);
        // The upload would not end by itself. Deleting a running transfer must not produce a
        // result.
        delete m_transfer;
        QVERIFY(m_results.isEmpty());
    }

    void uploadThatTheServiceDoesNotNeedIsSkipped()
    {
        m_server.script(uploadKey, Reply::ok(R"({"code":0,"data":{"needUpload":"false","fileId":"known"}})"));
        const HttpResponseData result = run(describe(1));
        // Joining both texts checks two things at once: an error would stand before the id. Other
        // tests here do the same.
        QCOMPARE(result.getErrorString() + result.getFileId(), "known");
        // Nothing is sent, yet the progress is reported as complete, once.
        QCOMPARE(m_progress, (decltype(m_progress){{100, 100}}));
    }

    void localFileThatCannotBeUsedFails()
    {
        // init() made an empty folder, so the file to upload does not exist.
        QCOMPARE(run(describe(1)).getErrorString(), "File can not open!");
        HttpRequestInfo request = describe(5);
        for (const char* path : {"/no/such/folder/x.jpg", "Resources/images/FriendDetail/defaultHead.png"}) {
            request.setFilePath(path);
            QCOMPARE(run(request).getErrorString(), "下载路径读取失败!");
        }
        // An unusable target path ends the download before the storage is asked.
        QVERIFY(m_server.requests(storageKey).isEmpty());
    }

    // The key of a row picks the step that goes wrong: the form, the storage or the call that
    // follows an upload. The reply is scripted for that step, and the steps before it run as
    // usual.
    void badReplyEndsTheTransfer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("pattern"); // Of the error text, "|" and the status text.
        const auto row = [](const char* name, int kind, const QString& key, const Reply& reply,
                            const QString& pattern) { QTest::newRow(name) << kind << key << reply << pattern; };
        // The text that outcome() gives when a transfer ends without a result, followed by an
        // empty status.
        const QString silent = R"(0 results\|)";
        const QString noAddress = R"(Null Url\|404)";
        const Reply garbage = Reply::ok("<html>");
        const QString qorv = Storages::qorvUploadKey;
        const QString brimo = Storages::brimoUploadKey;

        row("form 480", 5, pointKey, Reply(480), silent);
        // The header alone has the same effect as status 480, even on a reply that is otherwise
        // good.
        row("form expired", 5, pointKey, Reply().withHeader("passport.login.flag", "true"), silent);
        row("form 490", 5, pointKey, Reply(490).withHeader("KVRetMsg", "no"), R"(.+;no\|490)");
        row("service code", 5, pointKey, Reply().withHeader("KVRetCode", "a_s_f"), R"(.+;\|200)");
        row("result code", 1, uploadKey, Reply::ok(R"({"code":7})"), R"(7\|7)");
        // The status line arrives before the cut, so the error comes with status 200.
        row("form cut", 1, uploadKey, Reply::usual().cutAfter(5), R"(.+;\|200)");
        row("redirect loop", 5, pointKey, Reply::redirect(pointKey), R"(.+;\|302)");
        row("no location", 5, pointKey, Reply(302), noAddress);
        // QNetworkAccessManager opens file: addresses too, so one that comes out of a reply has to
        // be refused. The rows cover a redirect, a cloud file and an upload.
        row("local location", 5, pointKey, Reply::redirect("file:///etc/passwd?qorvAccessKeyId=1"), noAddress);
        row("local cloud file", 10, "/Cloud/downcloudfile", Reply::ok("{\"data\":{\"url\":\"file:///etc/passwd\"}}"),
            noAddress);
        row("no upload address", 1, uploadKey, Reply::ok(R"({"code":0})"), noAddress);
        row("local upload address", 1, uploadKey, Reply::ok("{\"isBrimo\":true,\"url\":\"file:///dev/null\"}"),
            noAddress);
        // The bar follows directly after the path, so the query, which carries the access key id,
        // must not appear in the error text.
        row("Qorv 201", 1, qorv, Reply(201), R"(.+,url=http://[^?]+/qorv/upload\|)");
        row("Qorv 500", 1, qorv, Reply(500), R"([^?]+,url=http://[^?]+/qorv/upload\|)");
        row("Brimo without key", 1, brimo, garbage, R"(objectId is empty,result=<html>\|)");
        row("callback code", 1, callbackKey, Reply::ok(R"({"code":1})"), R"(brimo callback error,url=http.+\|)");
        row("callback garbage", 1, callbackKey, garbage, R"(brimo callback error,url=http.+\|)");
        row("callback 480", 1, callbackKey, Reply(480), silent);
        row("query code", 1, queryKey, Reply::ok(R"({"code":3})"), R"(Server Error,code:3\|)");
        // A reply that is not JSON counts as code -1.
        row("query garbage", 1, queryKey, garbage, R"(Server Error,code:-1\|)");
        row("query without id", 1, queryKey, Reply::ok("{}"), R"(objectId is empty,result={}\|)");
        row("query 302", 1, queryKey, Reply(302), R"(.+,code:302\|)");
        row("share without id", 13, shareKey, Reply::ok(R"({"code":0})"), R"(.+;\|)");
        // Unlike the form and the callback, this step reports a 480 as an error.
        row("share 480", 13, shareKey, Reply(480), R"(.+;\|)");
        row("save code", 9, saveKey, Reply::ok(R"({"code":4})"), R"(errorString=.+ result={"code":4}\|4)");
        row("save garbage", 9, saveKey, garbage, R"(errorString=.+ result=<html>\|-1)");
        row("save 490", 9, saveKey, Reply(490), R"(http error,code=490\|490)");
        row("storage 500", 4, storageKey, Reply(500), R"([^?]+/qorv/download/file[^?]+\|)");
        // A redirect from the storage is not followed but treated as a failure.
        row("storage redirect", 5, storageKey, Reply(302, "moved"), R"(http error,code=302\|)");
        row("storage cut", 5, storageKey, Reply::usual().cutAfter(1000), R"(Connection closed\|)");
    }

    void badReplyEndsTheTransfer()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(Reply, reply);
        QFETCH(QString, pattern);
        // Serves uploads as their source, and downloads as an existing file that a failure must
        // leave alone.
        writeFile(m_path, "mine");
        // The step is reached only if the storage that it belongs to is in use.
        m_services.files.useStorage(key.startsWith("/brimo") ? Storage::Brimo : Storage::Qorv);
        // Some kinds try again after a failure, so each attempt has to meet the same reply.
        m_server.script(key, reply, always);
        const HttpResponseData result = run(describe(kind));
        const QString actual = result.getErrorString() + '|' + result.getStatusText();
        QVERIFY2(matches(actual, pattern), qPrintable(actual));
        QCOMPARE(result.getFileId(), "");
        QCOMPARE(readFile(m_path), "mine");
    }

    void unreachableServerFailsOnce()
    {
        UntrustedServer untrusted;
        const QString url = untrusted.url();
        HttpRequestInfo direct = describe(5);
        direct.setUrl(url);
        // The first round meets a running server whose handshake fails. It is closed at the end of
        // that round, so the second meets a refused connection.
        for (const char* error : {"SSL handshake failed", "Connection refused"}) {
            // An error while the form is sent gets a semicolon appended; the same error after the
            // redirect, below, does not.
            QCOMPARE(run(direct).getErrorString(), error + QStringLiteral(";"));
            m_server.script(pointKey, Reply::redirect(url + "?qorvAccessKeyId=1"));
            QCOMPARE(run(describe(4)).getErrorString(), error);
            untrusted.close();
        }
        QVERIFY(m_host.logText().contains("ssl error="));
    }

    void silenceFailsOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        // The beginning of the expected text; the test compares just that many characters.
        QTest::addColumn<QString>("error");
        QTest::newRow("form") << 1 << uploadKey << "Http请求超时!;";
        QTest::newRow("upload") << 1 << Storages::qorvUploadKey << "Operation canceled,url=";
        QTest::newRow("query") << 1 << queryKey << "Http请求超时!,code:0";
        // Kind 4 gives up after one failed attempt, so the error is not hidden by a retry.
        QTest::newRow("download") << 4 << storageKey << "Operation canceled";
    }

    void silenceFailsOnce()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, error);
        writeFile(m_path, "mine");
        m_server.script(key, Reply::silence());
        start(describe(kind));
        // The transfer has to be waiting at the step of this row before its timer is hurried, or
        // an earlier step would time out.
        WAIT_FOR(!m_server.requests(key).isEmpty());
        QVERIFY(hurryNextTimer(m_transfer));
        QCOMPARE(outcome().getErrorString().left(error.size()), error);
    }

    void pictureTakesItsFinalNameOnlyWhenComplete()
    {
        m_services.files.useStorage(Storage::Brimo);
        // Sends 100000 bytes and then nothing more until release().
        m_server.script(Storages::brimoDownloadKey, Reply::usual().stalledAfter(100000));
        start(describe(5));
        // What has arrived is on the disk and not in memory.
        WAIT_FOR_EQUAL(QFileInfo(tmpPath()).size(), 100000);
        QVERIFY(!QFile::exists(m_path));
        m_server.release();

        const HttpResponseData result = outcome();
        QCOMPARE(result.getErrorString() + result.getFilePath(), m_path);
        QVERIFY(readFile(m_path) == m_content);
        QVERIFY(!QFile::exists(tmpPath()));
        QCOMPARE(m_progress.last(), qMakePair(3000000LL, 3000000LL));
    }

    void failedRenameIsASuccessOnlyWhenTheFileIsThere()
    {
        writeFile(m_path, "fetched meanwhile");
        // Moving the finished download to its final name fails because that name is taken. A file
        // there is good enough, and the partial one is removed.
        QCOMPARE(run(describe(5)).getErrorString(), "");
        QVERIFY(!QFile::exists(tmpPath()));

        // A folder in the same place is not a file, so this time the failure is reported.
        QVERIFY(QFile::remove(m_path) && QDir().mkdir(m_path));
        QCOMPARE(run(describe(5)).getErrorString(), "下载路径读取失败!");
    }

    void thumbnailIsTheScaledPicture()
    {
        QBuffer picture;
        QImage image(1024, 512, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(&picture, "jpg"));
        m_services.files.put("picture", picture.data());
        HttpRequestInfo request = describe(5);
        request.setObjectId("picture");
        // Both sides shrink to a quarter, from 1024 by 512 to 256 by 128, so the proportions are
        // kept.
        QCOMPARE(QImage::fromData(readFile(run(request).getFilePath())).size(), QSize(256, 128));
    }

    void failedDownloadIsTriedThreeTimesUnlessItIsMissing()
    {
        // The first two attempts fail and the third succeeds, which hides the failures from the
        // caller.
        m_server.script(storageKey, Reply(411), 2);
        QCOMPARE(run(describe(5)).getErrorString(), "");
        // The third attempt, at index 2, no longer asks for a thumbnail and is named after the
        // object id instead of "abc".
        QCOMPARE(m_server.requests(pointKey).value(2).body,
                 "fileName=fi%20le&fileType=permanent&isThumbnail=false&objectId=file");

        // Each entry is kind, status and expected attempts. Kind 4 does not try again, and neither
        // does kind 5 when the status is 404.
        for (const auto& [kind, status, attempts] : {std::tuple{6, 500, 3}, {14, 500, 3}, {4, 500, 1}, {5, 404, 1}}) {
            // Also forgets the recorded requests, so the count below belongs to this run alone.
            m_server.reset();
            m_server.script(storageKey, Reply(status), always);
            const HttpResponseData result = run(describe(kind));
            QVERIFY(result.getErrorString().startsWith("Error transferring"));
            QCOMPARE(m_server.requests(pointKey).size(), attempts);
            // After three failed attempts the result carries the object id in place of the
            // address.
            QCOMPARE(result.getFileUrl(), attempts == 3 ? "fi le" : "");
        }
    }

    void cutDownloadResumesWhereItStopped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("4") << 4;
        QTest::newRow("14") << 14;
    }

    void cutDownloadResumesWhereItStopped()
    {
        QFETCH(int, kind);
        // A new download must neither keep these bytes nor take them for a part it can continue.
        writeFile(tmpPath(), "left over");
        // The network library sends a request once more by itself when the connection drops before any of the
        // reply has arrived, as it may on a busy machine; so every request is cut until the resume below.
        m_server.script(storageKey, Reply::usual().cutAfter(1200000), always);
        QCOMPARE(run(describe(kind)).getErrorString(), "Connection closed");
        // Kind 14 tries three times and kind 4 once; none of the tries asks for a part of the file.
        const QList<standin::Request> tries = m_server.requests(storageKey);
        QVERIFY2(tries.size() >= (kind == 4 ? 1 : 3), qPrintable(QString::number(tries.size())));
        for (const standin::Request& request : tries)
            QCOMPARE(request.header("Range"), "");
        m_server.reset();
        const qint64 offset = sideValue("TransferedSize").toLongLong();
        // What reached the disk may be less than what was sent before the cut, so the exact number
        // is not fixed.
        QVERIFY(offset > 0 && offset <= 1200000);
        // The side file has to hold the path, the name "abc" and the size 3000000.
        QCOMPARE(sideValue("file").toString() + sideValue("fileName").toString() + sideValue("size").toString(),
                 m_path + "abc3000000");

        // The body of an error is not part of the file.
        m_server.script(storageKey, Reply(404, "Not found"));
        // This attempt fails, but its result still names the file, and the recorded offset must
        // not move.
        QCOMPARE(run(resuming(kind, offset)).getFilePath(), m_path);
        QCOMPARE(sideValue("TransferedSize").toLongLong(), offset);

        m_progress.clear();
        const HttpResponseData result = run(resuming(kind, offset));
        QCOMPARE(result.getErrorString() + result.getFilePath(), m_path);
        QCOMPARE(m_server.requests(storageKey).last().header("Range"), "bytes=" + QByteArray::number(offset) + '-');
        // Kinds 4 and 14 leave the complete file under its temporary name, unlike kind 5.
        QVERIFY(readFile(tmpPath()) == m_content && !QFile::exists(m_path));
        // Progress counts the whole file, including the part from the earlier run.
        QVERIFY(m_progress.first().first > offset);
        QCOMPARE(m_progress.last(), qMakePair(3000000LL, 3000000LL));
    }

    void resumeNeverLeavesForeignBytesInTheFile()
    {
        // The reply brings the file from its start although a part may have been asked for, so it
        // must replace what is there and not be appended.
        m_server.script(storageKey, Reply::ok("whole file"), 2);
        for (const int offset : {4, 0}) {
            // Its 21 bytes are longer than the 10 of "whole file"; without truncation the last 11
            // would remain.
            writeFile(tmpPath(), "something much longer");
            QCOMPARE(run(resuming(4, offset)).getErrorString(), "");
            QCOMPARE(readFile(tmpPath()), "whole file");
        }
        writeFile(tmpPath(), m_content.left(10));
        // Only 10 bytes are on the disk, so continuing at 5000 would leave a gap. The file still
        // has to come out complete.
        QCOMPARE(run(resuming(4, 5000)).getErrorString(), "");
        QVERIFY(readFile(tmpPath()) == m_content);
    }

    void cancellingEndsTheTransfer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("error");
        QTest::newRow("form") << 5 << pointKey << "0 results";
        QTest::newRow("download") << 5 << storageKey << "0 results";
        QTest::newRow("download without retries") << 4 << storageKey << "0 results";
        QTest::newRow("upload") << 1 << Storages::qorvUploadKey << "Operation canceled";
        // Past the upload, the call that follows it still gives the one result.
        QTest::newRow("object-id query") << 1 << queryKey << "Operation canceled";
        QTest::newRow("storage callback") << 1 << callbackKey << "";
        QTest::newRow("share") << 13 << shareKey << "";
        QTest::newRow("save to the cloud") << 9 << saveKey << "";
    }

    void cancellingEndsTheTransfer()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        writeFile(m_path, "mine");
        m_services.files.useStorage(key == callbackKey ? Storage::Brimo : Storage::Qorv);
        // The reply is kept back until release(), so the cancellation falls into the middle of the
        // step.
        m_server.script(key, Reply::usual().held());
        start(describe(kind));
        // An id that belongs to another transfer must have no effect.
        m_transfer->slot_CancelFileTransfer("another");
        WAIT_FOR(!m_server.requests(key).isEmpty());
        m_transfer->slot_CancelFileTransfer("transfer");
        m_server.release();
        // Takes the text before the first comma: "Operation canceled,url=..." becomes "Operation
        // canceled".
        QTEST(outcome().getErrorString().section(',', 0, 0), "error");
        // Cancelling must not count as a failure that is worth another attempt.
        QCOMPARE(m_server.requests(key).size(), 1);
    }

    // Late, so that a place left behind by any failure above shows.
    void twentyOfTwentyFiveTransfersRunAndTheRestFollowInOrder()
    {
        // Held replies keep the transfers open, so the places in the queue stay occupied until the
        // test lets go.
        m_server.script(pointKey, Reply(500).held(), 25);
        for (int i = 0; i < 25; ++i) {
            HttpRequestInfo request = describe(5);
            // Numbers the transfers from 0 to 24, so the order of their requests can be read from
            // the form.
            request.setObjectId(QString::number(i));
            start(request);
        }
        QCOMPARE(pooledReplies().size(), 20);

        // Calls outside the transfer queue go out while every place is taken.
        m_server.script("/other/call", Reply::ok("{}"));
        CHttpSession other;
        bool answered = false;
        connect(&other, &CHttpSession::finished, this, [&answered](QNetworkReply* reply) {
            answered = true;
            reply->deleteLater();
        });
        QNetworkRequest call(m_server.url("/other/call"));
        call.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        other.post(m_host.context().decorateRequest(call), "a=1");
        QVERIFY(QTest::qWaitFor([&answered] { return answered; }, 9000));

        // Each release ends one transfer and frees one place. At 20, the request that arrives next
        // has index 20 and must come from transfer "20", the first one waiting.
        for (int arrived = 20; arrived < 25; ++arrived) {
            WAIT_FOR_EQUAL(m_server.requests(pointKey).size(), arrived);
            m_server.release(1);
            WAIT_FOR_EQUAL(m_server.requests(pointKey).value(arrived).field("objectId"), QString::number(arrived));
        }
        m_server.release();
        // outcome() follows a single transfer, so the results of all 25 are counted directly.
        WAIT_FOR_EQUAL(m_results.size(), 25);
    }

    // Last, so that it sees the traces of all other tests.
    void transfersAreMonitoredWithoutCredentials()
    {
        MonitorLoggerHolder::instance()->flush();
        const auto hasRecord = [this](const QString& pattern) {
            return !m_services.monitor.records("custom_data").filter(QRegularExpression(pattern)).isEmpty();
        };
        // The common end of both records. Fields are separated by "#$#" and end in a letter, as in
        // "#$#StatusCode:200:D"; the times have 17 digits.
        const QString end = R"(#\$#EndTime:\d{17}:T#\$#Length:\d+:D#\$#StatusCode:200:D$)";
        WAIT_FOR(hasRecord(
            R"(\|biz\|QorvFileUpload\|KV::S#\$#Url:[^#]+upload:S#\$#FileSize:3000000:D#\$#BeginTime:\d{17}:T)" + end));
        // Here the begin time comes before the file size, the other way round than in the upload
        // record.
        WAIT_FOR(hasRecord(
            R"(\|biz\|QorvFileDown\|KV::S#\$#Url:[^#]+file:S#\$#BeginTime:\d{17}:T#\$#FileSize:3000000:D)" + end));

        const QString traces = m_host.logText() + m_services.monitor.records("custom_data").join('\n')
                               + m_services.monitor.records("http_data").join('\n');
        // Shows that the traces do contain failures from earlier tests; the two checks below would
        // also pass on an empty text. This test therefore needs the others to have run.
        QVERIFY(traces.contains("HttpFunNew::slot_downloadFinished error:"));
        QVERIFY(!traces.contains(Storages::accessKeyId));
        QVERIFY(!traces.contains(m_host.login().getAuthID()));
    }
};

MURMEL_TEST_MAIN(TransferTest)

#include "TransferTest.moc"
