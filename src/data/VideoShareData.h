// The card of a video, attached to a post.
#pragma once

#include "data/Field.h"
#include "data/JsonForward.h"

class VideoShareData
{
    MURMEL_FIELD(QString, videoId, VideoId)
    MURMEL_FIELD(QString, videoName, VideoName)
    MURMEL_FIELD(int, size, Size)
    MURMEL_FIELD(int, duration, Duration)
    MURMEL_FIELD(int, rotation, Rotation)
    MURMEL_FIELD(QString, previewId, PreviewId)
    MURMEL_FIELD(QString, previewName, PreviewName)
    MURMEL_FIELD(int, previewSize, PreviewSize)

public:
    /// A text that does not parse changes nothing.
    void fromJson(const QString& text);
    QString toJson() const;

private:
    static const JsonFields<VideoShareData>& jsonFields();
};

Q_DECLARE_METATYPE(VideoShareData)
