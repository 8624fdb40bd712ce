// Where the feeds keep downloaded files, under which names, and how a page refers to them.
#pragma once

#include <QSize>
#include <QString>

/// Names come from other users. A function that takes one gives the empty text for a name that is empty or
/// could lead out of its folder.
namespace FeedFiles {

/// A thumbnail fits into a square of this many pixels.
constexpr int thumbnailSide = 256;

// The folders below the user's data folder; each ends with "/".
QString pictureFolder();     ///< Post and topic pictures.
QString cardPictureFolder(); ///< Pictures of service and link cards.
QString videoFolder();       ///< Videos and their previews.

/// The full-size picture of a post, or the picture of a topic.
QString picturePath(const QString& pictureId);
QString thumbnailPath(const QString& pictureId);
/// The full-size picture that belongs to a thumbnail; empty when the path names no thumbnail.
QString picturePathOfThumbnail(const QString& thumbnail);
QString cardPicturePath(const QString& pictureName);
QString videoPath(const QString& fileName);

/// The id under which the file service knows a file: the name without its extension.
QString objectId(const QString& name);

QString defaultTopicPicture();
QString defaultCardPicture();
/// The path itself when it holds a picture, else the default topic picture.
QString topicPictureOrDefault(const QString& path);

/// Read from the file's header; invalid when it holds no picture.
QSize pictureSize(const QString& path);

/// The percent-encoded file URL of the absolute path, fit for an attribute or a style's url().
QString pageUrl(const QString& path);

} // namespace FeedFiles
