#include "common/CommonFun.h"

#include <QBitmap>
#include <QPainter>

#include <array>

namespace {

constexpr auto topicMaskPath = "Resources/images/Dynamic/topic_mask.png";

/// A mask has hard edges. They turn smooth when it is applied at a larger size and the result is scaled down.
constexpr int maskOversampling = 2;

constexpr int frameBorder = 10;
constexpr int frameMiddle = 9;

QPixmap smoothlyScaled(const QPixmap& picture, QSize size, Qt::AspectRatioMode mode)
{
    return picture.scaled(size, mode, Qt::SmoothTransformation);
}

/// Lets a picture show where the shape is dark, but not where it is light or transparent.
QBitmap maskOf(const QPixmap& shape)
{
    QImage flattened(shape.size(), QImage::Format_RGB32);
    flattened.fill(Qt::white);
    QPainter(&flattened).drawPixmap(0, 0, shape);
    return QBitmap::fromImage(flattened, Qt::ThresholdDither);
}

QPixmap middleOf(const QPixmap& picture, QSize size)
{
    const QSize spare = picture.size() - size;
    return picture.copy(QRect(QPoint(spare.width() / 2, spare.height() / 2), size));
}

/// Where the three slices along one side begin and end, for a source and a frame of these lengths.
std::array<int, 4> sliceEdges(int sourceLength, int frameLength)
{
    return {0, frameBorder, frameLength - sourceLength + frameBorder + frameMiddle, frameLength};
}

QRect slice(QSize source, QSize frame, int column, int row)
{
    const auto x = sliceEdges(source.width(), frame.width());
    const auto y = sliceEdges(source.height(), frame.height());
    return {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
}

} // namespace

QPixmap CommonFun::roundPixmap(const QString& path, int size)
{
    QPixmap picture(path);
    if (picture.isNull() || size <= 0)
        return {};

    QBitmap circle(QSize(size, size) * maskOversampling);
    circle.clear();
    QPainter painter(&circle);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawEllipse(circle.rect());
    painter.end();

    picture = smoothlyScaled(picture, circle.size(), Qt::IgnoreAspectRatio);
    picture.setMask(circle);
    return smoothlyScaled(picture, {size, size}, Qt::IgnoreAspectRatio);
}

QPixmap CommonFun::topicMaskedPixmap(const QString& path, int size)
{
    QPixmap picture(path);
    if (picture.isNull() || size <= 0)
        return {};

    if (const QPixmap shape(topicMaskPath); !shape.isNull()) {
        const QSize maskSize = shape.size().scaled(QSize(size, size) * maskOversampling, Qt::KeepAspectRatio);
        picture = smoothlyScaled(picture, maskSize, Qt::KeepAspectRatio);
        // Qt ignores a mask that is not exactly the picture's size.
        picture.setMask(maskOf(smoothlyScaled(shape, picture.size(), Qt::IgnoreAspectRatio)));
    }
    return smoothlyScaled(picture, {size, size}, Qt::KeepAspectRatio);
}

QPixmap CommonFun::centreCropPixmap(const QString& path, QSize target)
{
    const QPixmap picture(path);
    if (picture.isNull() || target.isEmpty())
        return {};

    if (picture.width() <= target.width() || picture.height() <= target.height())
        return middleOf(picture, picture.size().boundedTo(target));

    const int bandWidth = picture.height() * target.width() / target.height();
    const int bandHeight = picture.width() * target.height() / target.width();
    const QSize band =
        picture.width() <= bandWidth ? QSize(picture.width(), bandHeight) : QSize(bandWidth, picture.height());
    return middleOf(picture, band).scaled(target, Qt::KeepAspectRatio);
}

QPixmap CommonFun::ninePatchPixmap(QSize size, const QPixmap& source)
{
    if (size.isEmpty())
        return {};

    QPixmap frame(size);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    for (const int row : {0, 1, 2}) {
        for (const int column : {0, 1, 2}) {
            const QRect from = slice(source.size(), source.size(), column, row);
            const QRect to = slice(source.size(), size, column, row);
            if (!from.isEmpty() && !to.isEmpty())
                painter.drawPixmap(to, source, from);
        }
    }
    return frame;
}
