/*
 * Builds a short MP4 clip in memory that shows one still picture for its whole length, and a
 * four-coloured picture to fill it with. Every part of the file is a box that holds bytes or
 * further boxes, so the functions work from the inside out: Content collects the fields, box()
 * puts size and type before them, and movie() nests the results. mp4Clip joins the file type, the
 * movie and the frames, in that order. The movie must name the place where the frames start, so it
 * is built twice, first to measure it and then with the real offset.
 */
#include "services/ClipWriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>

namespace standin {

namespace {

constexpr int jpegQuality = 95;
constexpr quint32 unity = 0x00010000; // 1.0 in 16.16 fixed point
constexpr quint16 fullVolume = 0x0100;
// Each letter takes five bits, counted from a = 1: u 21, n 14 and d 4 give 21 * 1024 + 14 * 32 + 4
// = 0x55c4.
constexpr quint16 undetermined = 0x55c4;         // "und", packed as the language of the media
constexpr quint32 screenResolution = 0x00480000; // 72 dpi
constexpr quint16 colourDepth = 24;
// Ticks per second for the movie and track durations, which are therefore in milliseconds. The
// media header counts in frames instead.
constexpr quint32 movieTimescale = 1000;

/// A box: its size and type, then what it holds.
QByteArray box(const char (&type)[5], const QByteArray& content)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The size counts its own four bytes and the four of the type: four bytes of content make a
    // box of 12.
    out << quint32(8 + content.size());
    out.writeRawData(type, 4);
    // Written raw, because streaming a QByteArray with << would put its length in front.
    out.writeRawData(content.constData(), content.size());
    return bytes;
}

/// Builds what a box holds, big-endian as the format wants it.
class Content
{
public:
    Content()
        : m_out(&m_bytes, QIODevice::WriteOnly)
    {
    }

    // The parameter types fix how many bytes are written, since put() streams whatever type it is
    // given. A plain int literal thus still takes one, two or four bytes as the name says.
    Content& u8(quint8 value) { return put(value); }
    Content& u16(quint16 value) { return put(value); }
    Content& u32(quint32 value) { return put(value); }
    Content& zeros(int count) { return raw(QByteArray(count, '\0')); }
    Content& raw(const QByteArray& bytes)
    {
        m_out.writeRawData(bytes.constData(), bytes.size());
        return *this;
    }
    /// The version and flags that open a full box.
    Content& full(quint32 flags = 0) { return u32(flags); }
    // The identity matrix, nine numbers in 36 bytes. The last one is 1.0 too, but in 2.30 fixed
    // point, hence the other constant.
    Content& matrix() { return u32(unity).zeros(12).u32(unity).zeros(12).u32(0x40000000); }

    // Lets a chain of calls stand wherever bytes are expected. The result is a QByteArray of its
    // own, so it outlives the temporary Content.
    operator QByteArray() const { return m_bytes; }

private:
    template <typename T>
    Content& put(T value)
    {
        m_out << value;
        return *this;
    }

    // Declared before the stream, which writes into it and so must be constructed after it.
    QByteArray m_bytes;
    QDataStream m_out;
};

QByteArray jpeg(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", jpegQuality);
    return bytes;
}

QByteArray sampleDescription(const QSize& size)
{
    // A fixed field of 32 bytes: the length 10, the ten letters, and zeros for the rest.
    QByteArray name(32, '\0');
    name[0] = 10;
    name.replace(1, 10, "Photo-JPEG");
    const QByteArray entry = Content()
                                 .zeros(6)
                                 .u16(1) // data reference index
                                 .zeros(16)
                                 .u16(quint16(size.width()))
                                 .u16(quint16(size.height()))
                                 .u32(screenResolution)
                                 .u32(screenResolution)
                                 .zeros(4)
                                 .u16(1) // frames per sample
                                 .raw(name)
                                 .u16(colourDepth)
                                 .u16(0xffff); // no colour table
    return box("stsd", Content().full().u32(1).raw(box("jpeg", entry)));
}

QByteArray sampleTable(const QSize& size, int frames, quint32 frameSize, quint32 dataOffset)
{
    Content sizes;
    // The 0 says that the frames have no common size and that a list follows, one entry for each
    // frame.
    sizes.full().u32(0).u32(quint32(frames));
    for (int i = 0; i < frames; ++i)
        sizes.u32(frameSize);
    // All frames lie in one chunk at dataOffset, and each lasts one tick of the media's timescale.
    // The boxes grow with the number of frames but not with frameSize or dataOffset, on which the
    // measuring pass in mp4Clip relies.
    return box("stbl", sampleDescription(size) + box("stts", Content().full().u32(1).u32(quint32(frames)).u32(1))
                           + box("stsc", Content().full().u32(1).u32(1).u32(quint32(frames)).u32(1))
                           + box("stsz", sizes) + box("stco", Content().full().u32(1).u32(dataOffset)));
}

QByteArray movie(const QSize& size, int frames, int framesPerSecond, quint32 frameSize, quint32 dataOffset)
{
    // Rounded down to whole milliseconds: 10 frames at 3 per second last 3333. framesPerSecond
    // must not be 0.
    const auto duration = quint32(frames * movieTimescale / framesPerSecond);
    const QByteArray header = Content()
                                  .full()
                                  .zeros(8) // created, modified
                                  .u32(movieTimescale)
                                  .u32(duration)
                                  .u32(unity)
                                  .u16(fullVolume)
                                  .zeros(10)
                                  .matrix()
                                  .zeros(24)
                                  .u32(2); // next track id
    const QByteArray trackHeader = Content()
                                       .full(3) // enabled, in the movie
                                       .zeros(8)
                                       .u32(1) // track id
                                       .zeros(4)
                                       .u32(duration)
                                       .zeros(16)
                                       .matrix()
                                       .u32(quint32(size.width()) << 16)
                                       .u32(quint32(size.height()) << 16);
    // With framesPerSecond as timescale the duration is simply the number of frames: 25 frames at
    // 10 per second are 25 / 10 = 2.5 s, matching the 2500 ms in the movie header.
    const QByteArray mediaHeader =
        Content().full().zeros(8).u32(quint32(framesPerSecond)).u32(quint32(frames)).u16(undetermined).u16(0);
    // The length 6 takes in the zero that ends the name.
    const QByteArray handler = Content().full().zeros(4).raw("vide").zeros(12).raw(QByteArray("Video", 6));
    // Flag 1 on the "url " box says that the frames are in this same file, so no address follows.
    const QByteArray references = box("dinf", box("dref", Content().full().u32(1).raw(box("url ", Content().full(1)))));
    const QByteArray information = box("minf", box("vmhd", Content().full(1).zeros(8)) + references
                                                   + sampleTable(size, frames, frameSize, dataOffset));
    const QByteArray media = box("mdia", box("mdhd", mediaHeader) + box("hdlr", handler) + information);
    return box("moov", box("mvhd", header) + box("trak", box("tkhd", trackHeader) + media));
}

} // namespace

QImage quartersPicture(const QSize& size)
{
    // The new image is not initialised, so the four rectangles must cover it fully. The right and
    // lower ones take the odd pixel: a width of 5 is split into 2 and 3.
    QImage picture(size, QImage::Format_RGB32);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    QPainter painter(&picture);
    painter.fillRect(0, 0, halfWidth, halfHeight, Qt::red);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, Qt::green);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, Qt::blue);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, Qt::yellow);
    return picture;
}

QByteArray mp4Clip(const QImage& picture, int frames, int framesPerSecond)
{
    const QByteArray frame = jpeg(picture);
    const QByteArray type = box("ftyp", Content().raw("isom").u32(0x200).raw("isomiso2mp41"));
    // The movie goes first, so that a player need not seek; its size does not depend on where the frames start.
    const int movieSize = movie(picture.size(), frames, framesPerSecond, 0, 0).size();
    // The 8 skips the size and type of the "mdat" box, so that the offset points at the first
    // frame. With 10 frames: 28 bytes of file type, 600 of movie and 8 give 636.
    const auto dataOffset = quint32(type.size() + movieSize + 8);
    return type + movie(picture.size(), frames, framesPerSecond, quint32(frame.size()), dataOffset)
           + box("mdat", frame.repeated(frames));
}

} // namespace standin
