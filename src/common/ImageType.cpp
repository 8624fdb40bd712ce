/*
 * Looks up picture types in one table, by signature for imageTypeOf and by type for imageTypeWord,
 * so a new type needs only its row there and its enum value.
 */
#include "common/ImageType.h"

namespace {

struct KnownType
{
    ImageType type;
    // Compared as zero-terminated text, so it can't contain a zero byte.
    const char* signature;
    const char* word;
};

constexpr KnownType knownTypes[] = {
    {BmpImage, "BM", "bmp"},
    {JpegImage, "\xFF\xD8\xFF\xE0", "jpg"},
    {GifImage, "GIF8", "gif"},
    {PngImage, "\x89PNG", "png"},
};

} // namespace

ImageType imageTypeOf(const QByteArray& data)
{
    for (const KnownType& known : knownTypes) {
        // The "BM" signature is shorter than the minimum, so the two bytes "BM" alone stay
        // unknown.
        if (data.size() >= imageSignatureSize && data.startsWith(known.signature))
            return known.type;
    }
    return UnknownImage;
}

QString imageTypeWord(ImageType type)
{
    for (const KnownType& known : knownTypes) {
        if (known.type == type)
            return known.word;
    }
    return {};
}
