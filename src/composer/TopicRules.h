// What the topic pickers and the topic views agree on: a topic's tag, and where its picture may be read from.
#pragma once

#include <QString>

class TopicData;

/// The name between two "#".
QString topicTag(const QString& name);

/// The tags of the topics, as the controller knows them, run together.
QString topicTags(const QStringList& topicIds);

/// The file that a topic's photo stands for: the cached picture of an id, or else the path itself. The photo comes
/// from the server, so a path outside the picture cache and the application's resources gives the empty text.
QString topicPicturePath(const QString& photo);

/// Has the controller fetch the topic's picture unless it is on disk.
void requestMissingPicture(const TopicData& topic);
