// Short video files of our own making: one still picture, stored as Photo-JPEG frames in an MP4.
#pragma once

#include <QByteArray>
#include <QImage>

namespace standin {

/// Four coloured quarters, red and green above, blue and yellow below, so that a turned or mirrored picture shows.
QImage quartersPicture(const QSize& size);

/// An MP4 that shows the picture for `frames` frames, `framesPerSecond` of them a second.
QByteArray mp4Clip(const QImage& picture, int frames, int framesPerSecond);

} // namespace standin
