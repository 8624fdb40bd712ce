#include "Forum/ForumManager.h"

#include "Forum/ForumDialog.h"
#include "dynamic/DynamicDialog.h"
#include "feed/FeedDownloads.h"
#include "feed/FeedFiles.h"
#include "feed/People.h"

#include <QFileInfo>

void ForumManager::connectDownloads()
{
    connect(m_downloads, &FeedDownloads::signal_pictureReady, this, &ForumManager::slot_downPicDone);
    connect(m_downloads, &FeedDownloads::signal_topicAvatarDone, this, &ForumManager::slot_downForumTopicAvatarDone);
    connect(m_downloads, &FeedDownloads::signal_servicePictureReady, this, &ForumManager::signal_servicePictureReady);
    connect(m_downloads, &FeedDownloads::signal_mediaFileReady, this, &ForumManager::signal_mediaFileReady);
    connect(m_downloads, &FeedDownloads::signal_uploadPictureDone, this, &ForumManager::signal_uploadPictureDone);
}

void ForumManager::queuePicture(const QString& pictureId)
{
    m_downloads->queuePicture(pictureId);
}

void ForumManager::downloadPicture(const QString& pictureId, bool thumbnail)
{
    m_downloads->downPic(pictureId, thumbnail);
}

void ForumManager::slot_downPicDone(const QString& pictureId, const QString& path)
{
    ForumDialog::instance()->refreshPic(pictureId, FeedFiles::pageUrl(path));
}

void ForumManager::downloadOriginalPicture(const QString& pictureId)
{
    m_downloads->downOriginalPic(pictureId);
}

void ForumManager::downTopicAvatar(const QString& topicId, const QString& photoId)
{
    const QString cached = FeedFiles::picturePath(photoId);
    if (cached.isEmpty() || !QFileInfo::exists(cached)) {
        m_downloads->downTopicAvatar(topicId, photoId);
        return;
    }
    m_boards.setPicture(topicId, photoId, cached);
    // The forum does not make the moments page just to tell it.
    if (DynamicDialog* const moments = DynamicDialog::existing())
        moments->updateTopicAvatar(topicId, cached);
    emit signal_downTopicAvatarDone(true, topicId, cached);
}

void ForumManager::slot_downForumTopicAvatarDone(bool success, const QString& topicId, const QString& photoId,
                                                 const QString& path)
{
    if (success)
        m_boards.setPicture(topicId, photoId, path);
    emit signal_downTopicAvatarDone(success, topicId, path);
}

void ForumManager::requestDownloadMedia(const QString& fileId, const QString& filePath)
{
    m_downloads->downloadFile(fileId, filePath);
}

void ForumManager::requestUploadPicture(const QString& uploadId, const QString& filePath)
{
    m_downloads->uploadPicture(uploadId, filePath);
}

QString ForumManager::headUrl(const QString& uid)
{
    return m_downloads->headImageUrl(uid);
}

QString ForumManager::nickNameOf(const QString& jid)
{
    return cardNickName(jid);
}
