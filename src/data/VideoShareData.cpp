#include "data/VideoShareData.h"

#include "data/JsonFields.h"

void VideoShareData::fromJson(const QString& text)
{
    jsonFields().readText(text, *this);
}

QString VideoShareData::toJson() const
{
    return styledJson(jsonFields().write(*this));
}

const JsonFields<VideoShareData>& VideoShareData::jsonFields()
{
    static const JsonFields<VideoShareData> fields{
        {"id", &VideoShareData::m_videoId},     {"n", &VideoShareData::m_videoName},
        {"sz", &VideoShareData::m_size},        {"du", &VideoShareData::m_duration},
        {"ro", &VideoShareData::m_rotation},    {"pid", &VideoShareData::m_previewId},
        {"pn", &VideoShareData::m_previewName}, {"psz", &VideoShareData::m_previewSize},
    };
    return fields;
}
