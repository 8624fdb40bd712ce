// What the tests of the picture pop-up share: pictures to choose, and the service that permits their upload.
#pragma once

#include <QBuffer>
#include <QImage>

namespace pictureFiles {

/// Uploads and thumbnails may take a while on a busy machine.
constexpr int patience = 30'000;
inline const QString permitKey = QStringLiteral("/ImFile/uploadFileUrl");

/// A picture of one colour in the format, as a file would hold it.
inline QByteArray pictureBytes(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

} // namespace pictureFiles
