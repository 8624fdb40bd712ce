/*
 * Passes file requests on to FeedDownloads and brings its results back to the page. Each result
 * arrives through a connection made in connectDownloads(), which needs m_downloads to exist
 * already. Most slots only hand the file to the dialog; the ones for original pictures and topic
 * avatars also keep the thumbnails and the topic cache in step.
 */
#include "dynamic/DynamicManager.h"

#include "dynamic/DynamicDialog.h"
#include "feed/FeedDownloads.h"
#include "feed/FeedFiles.h"
#include "feed/People.h"

#include <QFile>
#include <QFileInfo>

namespace {

/// The page finds the cards that wait for a picture by its file name.
void showPhoto(const QString& path)
{
    // For a file /a/b.png the page is given b.png to search for and the page URL of the full path
    // to show.
    DynamicDialog::instance()->updatePhoto(QFileInfo(path).fileName(), FeedFiles::pageUrl(path));
}

} // namespace

void DynamicManager::connectDownloads()
{
    const auto receive = [this](auto result, auto slot) { connect(m_downloads, result, this, slot); };

    receive(&FeedDownloads::signal_pictureReady, &DynamicManager::slot_downPicDone);
    receive(&FeedDownloads::signal_originalPictureReady, &DynamicManager::slot_downOriginalPicDone);
    receive(&FeedDownloads::signal_topicAvatarDone, &DynamicManager::slot_downTopicAvatarDone);
    receive(&FeedDownloads::signal_servicePictureReady, &DynamicManager::slot_downloadServicePhotoSucess);
    receive(&FeedDownloads::signal_mediaFileReady, &DynamicManager::slot_downloadFileFinished);
    // Connected signal to signal: the upload result goes straight to this class's listeners,
    // without a slot between.
    receive(&FeedDownloads::signal_uploadPictureDone, &DynamicManager::signal_uploadPictureDone);
}

void DynamicManager::downPic(const QString& picId, bool thumbnail)
{
    m_downloads->downPic(picId, thumbnail);
}

void DynamicManager::slot_downPicDone(const QString& picId, const QString& path)
{
    DynamicDialog::instance()->refreshPic(picId, FeedFiles::pageUrl(path));
}

void DynamicManager::downOriginalPic(const QString& picId)
{
    m_downloads->downOriginalPic(picId);
}

void DynamicManager::slot_downOriginalPicDone(const QString& picId, const QString& path)
{
    // Such a picture is its own best thumbnail.
    const QSize size = FeedFiles::pictureSize(path);
    // The validity test matters because a default QSize is -1 by -1 and would pass both
    // comparisons. Both sides must be strictly smaller: if the limit were 200, 150 by 199 would
    // qualify and 150 by 200 would not.
    if (size.isValid() && size.width() < FeedFiles::thumbnailSide && size.height() < FeedFiles::thumbnailSide) {
        // The page is switched to the original first, so it no longer needs the thumbnail when
        // that is removed.
        slot_downPicDone(picId, path);
        QFile::remove(FeedFiles::thumbnailPath(picId));
    }
}

void DynamicManager::downTopicAvatar(const QString& topicId, const QString& photoId)
{
    m_downloads->downTopicAvatar(topicId, photoId);
}

void DynamicManager::slot_downTopicAvatarDone(bool success, const QString& topicId, const QString& photoId,
                                              const QString& path)
{
    if (success) {
        // Stored before the signal goes out, so a listener that looks the topic up finds the new
        // picture.
        m_topics.setPicture(topicId, photoId, path);
        DynamicDialog::instance()->updateTopicAvatar(topicId, path);
        showPhoto(path);
    }
    // Sent on failure too, so that whoever waits for the avatar gets an answer either way.
    emit signal_downTopicAvatarDone(success, topicId, path);
}

void DynamicManager::slot_downloadServicePhotoSucess(const QString& path)
{
    showPhoto(path);
}

void DynamicManager::downloadFile(const QString& fileId, const QString& filePath)
{
    m_downloads->downloadFile(fileId, filePath);
}

void DynamicManager::slot_downloadFileFinished(const QString& fileId, const QString& path)
{
    DynamicDialog::instance()->updateVedioImg(fileId, path);
}

void DynamicManager::uploadPicture(const QString& uploadId, const QString& filePath)
{
    m_downloads->uploadPicture(uploadId, filePath);
}

QString DynamicManager::headImageUrl(const QString& uid)
{
    return m_downloads->headImageUrl(uid);
}

QString DynamicManager::getNickName(const QString& jid)
{
    return cardNickName(jid);
}
