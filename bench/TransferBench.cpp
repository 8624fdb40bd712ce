// Moves large files through the transfer object: the figure download, and the checks that neither direction holds
// the file in memory and that many transfers leave no objects behind.
#include "Figures.h"
#include "ServeMode.h"

#include "http/HttpFunNew.h"
#include "support/Sandbox.h"
#include "support/TestHost.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <cstring>
#include <mutex>

// Qt's table of hooks, by which a program can hear of every object that is made or deleted.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

// Eight times the allowance below, so a transfer that held the whole file in memory would
// overshoot it clearly rather than by a margin that noise could explain.
constexpr qint64 largeSize = 256 * 1024 * 1024;
constexpr qint64 memoryAllowanceKib = 32 * 1024;
constexpr int manyRequests = 1000;
constexpr int transferPatience = 300'000;

// Where the hook table keeps its two callbacks for objects.
constexpr int addObjectHook = 3;
// Both indexes are positions fixed by Qt's own hook table, which holds plain addresses; a zero
// entry means that no callback is set.
constexpr int removeObjectHook = 4;
// Those made while the hooks were in, and not deleted since. Objects may come and go on the network threads.
std::mutex liveMutex;
// Touched only under liveMutex.
QSet<QObject*> liveObjects;

// Called by Qt from inside QObject's constructor, before the derived class is built, so just the
// address may be kept here; asking for the class name has to wait.
void noteAdded(QObject* object)
{
    const std::lock_guard guard(liveMutex);
    liveObjects.insert(object);
}

// An object made before the hooks were in is not in the set, and removing it then changes nothing.
void noteRemoved(QObject* object)
{
    const std::lock_guard guard(liveMutex);
    liveObjects.remove(object);
}

/// The classes of what is left, for the report.
QString describeLiveObjects()
{
    // Held throughout, so that no object in the set can leave it while its class name is read. The
    // caller must not hold the mutex already, as it is not recursive.
    const std::lock_guard guard(liveMutex);
    QMap<QString, int> counts;
    for (QObject* object : std::as_const(liveObjects))
        ++counts[object->metaObject()->className()];
    QStringList parts;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        parts << QStringLiteral("%1 %2").arg(count.value()).arg(count.key());
    return parts.join(", ");
}

/// Notes the address of every request, so that the floor can fetch what the transfer fetched.
class RecordingManager : public QNetworkAccessManager
{
public:
    // The latest GET only: each one overwrites the last, including those of plainDownload, which
    // store the same address again.
    QUrl lastGet;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data) override
    {
        if (operation == GetOperation)
            lastGet = request.url();
        return QNetworkAccessManager::createRequest(operation, request, data);
    }
};

// Downloads pass an object id and size 0; the upload passes an empty id and the real size, which
// travels as decimal text.
HttpRequestInfo describe(int kind, const QString& objectId, const QString& path, qint64 size)
{
    HttpRequestInfo request;
    request.setRequestType(kind);
    request.setFilePath(path);
    request.setFileName("large");
    request.setFileSize(QString::number(size));
    request.setObjectId(objectId);
    request.setSelfUserId("10001");
    request.setTransferId("bench");
    return request;
}

/// Runs one transfer to its end; the error text, empty on success.
QString transfer(const HttpRequestInfo& request)
{
    // Stays as it is when the object goes away without having reported a result, so silence counts
    // as a failure.
    QString error = "no result";
    QPointer<CHttpFunNew> running = new CHttpFunNew;
    QObject::connect(running, &CHttpFunNew::signal_httpRequestFinished,
                     [&error](const HttpResponseData& result) { error = result.getErrorString(); });
    QEventLoop loop;
    // The wait ends with the object's deletion, not with its result. Nothing here deletes it, and
    // the result handler writes to a local variable, which must outlive the object.
    QObject::connect(running, &QObject::destroyed, &loop, &QEventLoop::quit);
    running->httpRequest(request);
    // The pointer is null if the object was already deleted within httpRequest; the quit would
    // then have come before the loop began, and exec would not return.
    if (running)
        loop.exec();
    return error;
}

// Writes 256 chunks of 1 MiB. Each is seeded with its own offset (0, 1048576, 2097152 and so on),
// so the content is the same in every run while the chunks differ from one another.
void writeLargeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        bench::giveUp("cannot write " + path);
    QByteArray chunk(1024 * 1024, '\0');
    for (qint64 written = 0; written < largeSize; written += chunk.size()) {
        QRandomGenerator(written).fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        file.write(chunk);
    }
}

class TransferBench
{
public:
    TransferBench()
        : m_services(m_folder.filePath("allurl.ini"))
    {
        const QString table = QCoreApplication::applicationDirPath() + "/allurl.ini";
        // QFile::copy refuses to overwrite, so a table left by an earlier run has to go first.
        QFile::remove(table);
        if (!QFile::copy(m_folder.filePath("allurl.ini"), table))
            bench::giveUp("the address table cannot be put in place");
        // Puts the recording manager into the context, so that lastGet learns the address behind a
        // transfer.
        TestHost::instance().context().setNetworkAccessManager(&m_manager);
    }

    double downloadRatio()
    {
        const QString target = m_folder.filePath("download.bin");
        // Removing the old file and checking the new one's size stay outside the timed part.
        const auto ours = [&] {
            QFile::remove(target);
            const double time = bench::timeOf([&] {
                if (const QString error = transfer(describe(HttpRequestInfo::DownloadStoredFile, "large", target, 0));
                    !error.isEmpty())
                    bench::giveUp("the download failed: " + error);
            });
            checkSize(target);
            return time;
        };
        // Fetches what the last run of ours left in lastGet, so ours has to run first; with no
        // address yet, plainDownload ends the program.
        const auto floor = [&] {
            QFile::remove(target);
            const double time = bench::timeOf([&] { plainDownload(m_manager.lastGet, target); });
            checkSize(target);
            return time;
        };
        return bench::medianRatio(ours, floor, 7);
    }

    void checkMemory()
    {
        const QString downloaded = m_folder.filePath("memory.bin");
        const qint64 downloadGrowth =
            growthOf([&] { return transfer(describe(HttpRequestInfo::DownloadStoredFile, "large", downloaded, 0)); });
        // lastGet now names the same large file, which makes the plain download comparable.
        QFile::remove(downloaded);
        const qint64 plainGrowth = growthOf([&] {
            plainDownload(m_manager.lastGet, downloaded);
            return QString();
        });
        // Only the transfer's growth is judged; the plain download's is printed for comparison. A
        // growth of 40960 KiB prints as 40.0 MB and fails against 32768, and exactly 32768 fails
        // too.
        bench::printCheck("download-memory", downloadGrowth < memoryAllowanceKib,
                          QStringLiteral("%1 MB added, under 32 MB allowed; a plain download adds %2 MB")
                              .arg(downloadGrowth / 1024.0, 0, 'f', 1)
                              .arg(plainGrowth / 1024.0, 0, 'f', 1));

        const QString uploaded = m_folder.filePath("upload.bin");
        // Written before growthOf starts, so that making the file is no part of the measured
        // growth.
        writeLargeFile(uploaded);
        const qint64 uploadGrowth =
            growthOf([&] { return transfer(describe(HttpRequestInfo::UploadPicture, "", uploaded, largeSize)); });
        bench::printCheck("upload-memory", uploadGrowth < memoryAllowanceKib,
                          QStringLiteral("%1 MB added, under 32 MB allowed").arg(uploadGrowth / 1024.0, 0, 'f', 1));
    }

    void checkObjects()
    {
        const QString target = m_folder.filePath("small.bin");
        const auto once = [&] {
            QFile::remove(target);
            if (const QString error = transfer(describe(HttpRequestInfo::DownloadStoredFile, "small", target, 0));
                !error.isEmpty())
                bench::giveUp("a small download failed: " + error);
        };
        // What lives on after the first transfers is made once: connections, caches.
        for (int warm = 0; warm < 20; ++warm)
            once();
        // Lets the warm-up's pending deletions finish before counting begins.
        settle();
        qtHookData[addObjectHook] = reinterpret_cast<quintptr>(&noteAdded);
        qtHookData[removeObjectHook] = reinterpret_cast<quintptr>(&noteRemoved);
        for (int request = 0; request < manyRequests; ++request)
            once();
        // The hooks are still in, so objects that were merely waiting for deletion leave the set
        // and do not count as left behind.
        settle();
        qtHookData[addObjectHook] = 0;
        qtHookData[removeObjectHook] = 0;
        qsizetype left = 0;
        {
            // The guard ends with this block because describeLiveObjects locks the same mutex
            // below.
            const std::lock_guard guard(liveMutex);
            left = liveObjects.size();
        }
        bench::printCheck("objects", left == 0,
                          QStringLiteral("%1 transfers left %2 objects behind%3")
                              .arg(manyRequests)
                              .arg(left)
                              .arg(left ? ": " + describeLiveObjects() : QString()));
    }

private:
    // A missing file has size 0 and so fails here as well; a short download would otherwise pass
    // for a fast one.
    static void checkSize(const QString& path)
    {
        if (QFileInfo(path).size() != largeSize)
            bench::giveUp(QStringLiteral("%1 holds %2 bytes").arg(path).arg(QFileInfo(path).size()));
    }

    /// The process's peak resident memory during the work, above what was resident before, in KiB.
    static qint64 growthOf(const std::function<QString()>& work)
    {
        settle();
        const qint64 before = bench::residentKib();
        // A peak does not fall by itself, so without the reset it could still be that of earlier
        // work. It comes after settle, which may itself use memory.
        bench::resetPeak();
        if (const QString error = work(); !error.isEmpty())
            bench::giveUp("a large transfer failed: " + error);
        return bench::peakResidentKib() - before;
    }

    static void settle()
    {
        const QDeadlineTimer deadline(200);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // No event loop is running around this function, and processEvents alone then leaves
        // deleteLater requests pending. A null receiver means every object of this thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void plainDownload(const QUrl& url, const QString& path)
    {
        if (url.isEmpty())
            bench::giveUp("the floor has no address to fetch");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            bench::giveUp("cannot write " + path);
        QNetworkReply* const reply = m_manager.get(QNetworkRequest(url));
        // Writes the data as it arrives, so the floor need not collect the file in memory either.
        QObject::connect(reply, &QNetworkReply::readyRead, [&] { file.write(reply->readAll()); });
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        // Takes what may have arrived after the last readyRead.
        file.write(reply->readAll());
        if (reply->error() != QNetworkReply::NoError)
            bench::giveUp("the floor's download failed: " + reply->errorString());
        reply->deleteLater();
    }

    // Has to stay ahead of m_services, which is built with a path in this folder; members are
    // built in the order of their declaration.
    QTemporaryDir m_folder;
    bench::ServiceProcess m_services;
    RecordingManager m_manager;
};

} // namespace

int main(int argc, char** argv)
{
    const Sandbox sandbox;
    // Decided before a QApplication exists, so the serving process runs with a core application
    // only.
    if (argc == 3 && std::strcmp(argv[1], "--serve") == 0) {
        const QCoreApplication application(argc, argv);
        return bench::serve(QString::fromLocal8Bit(argv[2]));
    }
    const QApplication application(argc, argv);
    TransferBench transfers;
    bench::printFigure("download", transfers.downloadRatio(), 1.25);
    transfers.checkMemory();
    transfers.checkObjects();
    return 0;
}
