#include "feed/FeedDownloads.h"

#include "common/CommonFun.h"
#include "common/FileName.h"
#include "feed/FeedFiles.h"
#include "feed/FeedOptions.h"
#include "feed/People.h"
#include "host/MurmelEventProcess.h"
#include "http/HttpFunNew.h"
#include "media/ShareMediaDownload.h"
#include "media/ShareServicePicDownload.h"

#include <QDir>
#include <QFileInfo>

FeedDownloads::FeedDownloads(const FeedOptions& options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
    connect(&m_picQueue, &PacedQueue::signal_due, this, &FeedDownloads::slot_downPic);
    connect(&m_vcardQueue, &PacedQueue::signal_due, this, &FeedDownloads::slot_getVcard);
}

void FeedDownloads::slot_downPic(const QString& pictureId)
{
    downPic(pictureId, true);
}

void FeedDownloads::slot_getVcard(const QString& jid)
{
    requestContactCard(jid);
}

void FeedDownloads::queueCard(const QString& jid)
{
    m_vcardQueue.enqueue(jid);
}

void FeedDownloads::queuePicture(const QString& pictureId)
{
    m_picQueue.enqueue(pictureId);
}

void FeedDownloads::downPic(const QString& pictureId, bool thumbnail)
{
    const Size size = thumbnail ? Size::Thumbnail : Size::Full;
    fetchPicture(pictureId, size, [=, this](const QString& path) { finishPicture(pictureId, size, path); });
}

void FeedDownloads::finishPicture(const QString& pictureId, Size size, const QString& path)
{
    if (path.isEmpty()) {
        if (!m_fullPicIds.contains(pictureId)) {
            m_fullPicIds.insert(pictureId);
            downPic(pictureId, false);
        }
        return;
    }
    emit signal_pictureReady(pictureId, path);
    if (size == Size::Thumbnail && m_options.prefetchesFullPictures)
        downOriginalPic(pictureId);
}

void FeedDownloads::downOriginalPic(const QString& pictureId)
{
    fetchPicture(pictureId, Size::Full, [=, this](const QString& path) {
        if (!path.isEmpty())
            emit signal_originalPictureReady(pictureId, path);
    });
}

void FeedDownloads::prefetchFullPicture(const QString& pictureId)
{
    const QString path = FeedFiles::picturePath(pictureId);
    if (m_options.prefetchesFullPictures && !path.isEmpty() && !QFileInfo::exists(path))
        downOriginalPic(pictureId);
}

void FeedDownloads::downTopicAvatar(const QString& topicId, const QString& photoId)
{
    const auto report = [=, this](const QString& path) {
        emit signal_topicAvatarDone(!path.isEmpty(), topicId, photoId, path);
    };
    const QString path = FeedFiles::picturePath(photoId);
    if (QFileInfo::exists(path))
        report(path);
    else
        fetchPicture(photoId, Size::Full, report);
}

/// The path given to done is empty on failure.
void FeedDownloads::fetchPicture(const QString& pictureId, Size size, const std::function<void(const QString&)>& done)
{
    const bool thumbnail = size == Size::Thumbnail;
    const QString path = thumbnail ? FeedFiles::thumbnailPath(pictureId) : FeedFiles::picturePath(pictureId);
    if (path.isEmpty())
        return;

    auto* const running = qobject_cast<CHttpFunNew*>(m_transfers.value(path));
    auto* const transfer = running ? running : new CHttpFunNew(this);
    connect(transfer, &CHttpFunNew::signal_httpRequestFinished, this, [=, this](const HttpResponseData& result) {
        m_transfers.remove(path);
        done(result.getErrorString().isEmpty() ? path : QString());
    });
    if (running)
        return;

    HttpRequestInfo request;
    request.setRequestType(HttpRequestInfo::DownloadStoredFile);
    request.setFilePath(path);
    request.setFileName(QFileInfo(path).fileName());
    request.setObjectId(FeedFiles::objectId(pictureId));
    request.setIsThumbnail(thumbnail);
    request.setTransferId(pictureId);
    QDir().mkpath(FeedFiles::pictureFolder());
    m_transfers.insert(path, transfer);
    transfer->httpRequest(request);
}

void FeedDownloads::downloadServicePicture(const QString& pictureName)
{
    const QString path = FeedFiles::cardPicturePath(pictureName);
    if (path.isEmpty() || m_transfers.value(path))
        return;

    auto* const download = new ShareServicePicDownload(this);
    m_transfers.insert(path, download);
    // It ends by itself, whether it reports or not.
    connect(download, &QObject::destroyed, this, [=, this] { m_transfers.remove(path); });
    connect(download, &ShareServicePicDownload::signal_downloadServicePhotoSucess, this,
            &FeedDownloads::signal_servicePictureReady);
    download->downloadServicePicture({}, pictureName);
}

void FeedDownloads::downloadFile(const QString& fileId, const QString& filePath)
{
    if (!isDirectlyInside(filePath, FeedFiles::videoFolder()) || m_transfers.value(filePath))
        return;

    auto* const download = new ShareMediaDownload(this);
    m_transfers.insert(filePath, download);
    connect(download, &ShareMediaDownload::singal_downloadFinished, this, [=, this] {
        m_transfers.remove(filePath);
        if (QFileInfo::exists(filePath))
            emit signal_mediaFileReady(fileId, filePath);
    });
    QDir().mkpath(FeedFiles::videoFolder());
    download->downloadMediaFile({}, {}, MediaFileType::StoredFile, filePath, fileId);
}

void FeedDownloads::uploadPicture(const QString& uploadId, const QString& filePath)
{
    const QFileInfo file(filePath);
    HttpRequestInfo request;
    request.setRequestType(HttpRequestInfo::UploadPicture);
    request.setFilePath(filePath);
    request.setFileName(file.fileName());
    request.setFileSize(QString::number(file.size()));
    request.setFileHash(CommonFun::fileSha1Hex(filePath));
    request.setSelfUserId(CommonFun::selfUserId());
    request.setTransferId(uploadId);

    auto* const transfer = new CHttpFunNew(this);
    connect(transfer, &CHttpFunNew::signal_httpRequestFinished, this, [=, this](const HttpResponseData& result) {
        const bool success = result.getErrorString().isEmpty();
        emit signal_uploadPictureDone(success, uploadId, success ? result.getFileId() : QString());
    });
    transfer->httpRequest(request);
}

QString FeedDownloads::headImageUrl(const QString& userId)
{
    const QString jid = CommonFun::toJid(userId);
    // Also one's own avatar may be missing, and then the default stands in for it.
    if (jid == CommonFun::selfJid())
        return FeedFiles::pageUrl(MurmelEventProcess::getHeadImagePath(
            jid, MurmelEventProcess::getSelfInfo().getVcardInfo().getAvatarPath()));

    const QString avatar = MurmelEventProcess::getFriendData(jid).getVcardInfo().getAvatarPath();
    const QString path = MurmelEventProcess::getHeadImagePath(jid, avatar);
    if (!MurmelEventProcess::isFriend(jid))
        queueCard(jid);
    return FeedFiles::pageUrl(path);
}

#include "moc_FeedDownloads.cpp"
