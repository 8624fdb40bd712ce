// Tells a picture's type from the first bytes of its data.
#pragma once

#include <QString>

enum ImageType { UnknownImage = 0, BmpImage = 1, JpegImage = 2, GifImage = 3, PngImage = 4 };

/// No more of the data is looked at, and shorter data has no type.
constexpr int imageSignatureSize = 4;

ImageType imageTypeOf(const QByteArray& data);

/// The usual file suffix, such as "jpg"; empty for an unknown type.
QString imageTypeWord(ImageType type);
