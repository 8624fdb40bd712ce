#include "composer/TopicRules.h"

#include "dynamic/DynamicManager.h"
#include "feed/FeedFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace {

bool isBelow(const QString& cleanPath, const QString& folder)
{
    return cleanPath.startsWith(QDir::cleanPath(folder) + '/');
}

} // namespace

QString topicTag(const QString& name)
{
    return '#' + name + '#';
}

QString topicTags(const QStringList& topicIds)
{
    QString tags;
    for (const QString& id : topicIds)
        tags += topicTag(DynamicManager::instance()->getTopicData(id).getTopicName());
    return tags;
}

QString topicPicturePath(const QString& photo)
{
    const QString given = QString(photo).replace('\\', '/');
    if (!given.contains('/'))
        return FeedFiles::picturePath(photo);

    const QDir application(QCoreApplication::applicationDirPath());
    const QString path = QDir::cleanPath(application.absoluteFilePath(given));
    const bool allowed = isBelow(path, FeedFiles::pictureFolder()) || isBelow(path, application.filePath("Resources"));
    return allowed ? path : QString();
}

void requestMissingPicture(const TopicData& topic)
{
    if (!QFileInfo::exists(topicPicturePath(topic.getPhotoId())))
        DynamicManager::instance()->downTopicAvatar(topic.getTopicId(), topic.getPhotoId());
}
