// Fetches what a feed page shows besides text, and uploads the pictures of a new post.
#pragma once

#include "feed/PacedQueue.h"

#include <QHash>
#include <QPointer>

#include <functional>

class HttpResponseData;
struct FeedOptions;

/// Ids and names that are no safe file names are never fetched, and no file is fetched twice at the same time.
class FeedDownloads : public QObject
{
    Q_OBJECT

public:
    explicit FeedDownloads(const FeedOptions& options, QObject* parent = nullptr);

    /// Fetches the thumbnail in its turn.
    void queuePicture(const QString& pictureId);
    /// When the transfer fails, the full picture is tried once in its place.
    void downPic(const QString& pictureId, bool thumbnail);
    void downOriginalPic(const QString& pictureId);
    /// Where the full picture follows its thumbnail, fetches it unless it is on disk or on its way.
    void prefetchFullPicture(const QString& pictureId);
    /// Reports before it returns when the picture is on disk.
    void downTopicAvatar(const QString& topicId, const QString& photoId);
    void downloadServicePicture(const QString& pictureName);
    /// The path must lie directly in the video folder.
    void downloadFile(const QString& fileId, const QString& filePath);
    void uploadPicture(const QString& uploadId, const QString& filePath);

    /// The page URL of the user's head image. For a stranger the host is also asked, in its turn, for a fresh one.
    QString headImageUrl(const QString& userId);
    /// Asks the host for the user's card in its turn, unless it is waiting already.
    void queueCard(const QString& jid);

signals:
    /// The thumbnail, or the full picture that stands in for it.
    void signal_pictureReady(const QString& pictureId, const QString& path);
    void signal_originalPictureReady(const QString& pictureId, const QString& path);
    /// The path is empty on failure.
    void signal_topicAvatarDone(bool success, const QString& topicId, const QString& photoId, const QString& path);
    void signal_servicePictureReady(const QString& path);
    /// The transfer has ended, and the file is on disk.
    void signal_mediaFileReady(const QString& fileId, const QString& path);
    /// The picture id is empty on failure.
    void signal_uploadPictureDone(bool success, const QString& uploadId, const QString& pictureId);

private slots:
    // One due key each, one a second.
    void slot_downPic(const QString& pictureId);
    void slot_getVcard(const QString& jid);

private:
    enum class Size { Full, Thumbnail };

    void fetchPicture(const QString& pictureId, Size size, const std::function<void(const QString& path)>& done);
    void finishPicture(const QString& pictureId, Size size, const QString& path);

    const FeedOptions& m_options;
    PacedQueue m_picQueue{this};
    PacedQueue m_vcardQueue{this};
    QSet<QString> m_fullPicIds;                    ///< Pictures that have had their second try.
    QHash<QString, QPointer<QObject>> m_transfers; ///< By target path; two would write the same ".tmp" file.
};
