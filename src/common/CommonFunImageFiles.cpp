#include "common/CommonFun.h"

#include "common/ImageType.h"

#include <QFileInfo>
#include <QPixmap>

#include <optional>

namespace {

/// The suffix of the file's content, or its own if that is of no known type. Nothing if there is no content to read.
std::optional<QString> suffixByContent(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.atEnd())
        return std::nullopt;
    const ImageType type = imageTypeOf(file.read(imageSignatureSize));
    return type == UnknownImage ? QFileInfo(path).suffix() : imageTypeWord(type);
}

QString withSuffix(const QString& path, const QString& suffix)
{
    const int dot = path.lastIndexOf('.');
    return (dot > path.lastIndexOf('/') ? path.left(dot) : path) + '.' + suffix;
}

} // namespace

QStringList CommonFun::imageSuffixes()
{
    return {"png", "jpg", "jpeg", "bmp", "gif"};
}

QString CommonFun::imageFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return QPixmap().load(path) ? suffix : suffixByContent(path).value_or(suffix);
}

QString CommonFun::fixImageSuffix(const QString& path, const QString& fallback)
{
    const auto suffix = suffixByContent(path);
    if (!suffix)
        return fallback;
    if (*suffix == QFileInfo(path).suffix())
        return path;

    // If another picture has the right name, or the folder is read-only, the wrong suffix is the lesser evil.
    const QString repaired = withSuffix(path, *suffix);
    const bool isThere =
        QFile::exists(repaired) ? fileSha1Hex(repaired) == fileSha1Hex(path) : QFile::rename(path, repaired);
    return isThere ? repaired : path;
}

bool CommonFun::fixImageSuffixInPlace(QString& path)
{
    const QString before = path;
    path = fixImageSuffix(before, before);
    return path != before;
}

QString CommonFun::imageSaveFilter(const QString& text)
{
    const QString png = "PNG (*.png)";
    const QString jpeg = "JPEG (*.jpg *.jpeg)";
    const QString bmp = "BMP (*.bmp)";
    const auto names = [&text](const char* type) { return text.contains(type, Qt::CaseInsensitive); };

    QStringList filters;
    if (names("png"))
        filters = QStringList{png, jpeg, bmp};
    else if (names("jpg") || names("jpeg"))
        filters = QStringList{jpeg, png, bmp};
    else if (names("bmp"))
        filters = QStringList{bmp, png, jpeg};
    else if (names("gif"))
        filters = QStringList{"GIF (*.gif)", png, jpeg, bmp};
    return filters.join(";;");
}
