// CommonFun: the chat watermark, drawn in the theme's colour into the signed-in user's folder.
#include "common/CommonFun.h"

#include "common/Dpi.h"
#include "common/FileName.h"
#include "data/CUserInfo.h"
#include "data/SysUIData.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace {

constexpr auto defaultColor = "#e8e9eb";
constexpr int fontPixelSize = 14;
constexpr int textGap = 100;
constexpr int rowGap = 50;
constexpr int oddRowIndent = 60;
/// Taken off the step when counting columns, since the tilt pulls the lower rows to the left.
constexpr int columnOverlap = 90;
constexpr int columnsPerTile = 3;
constexpr int tileLeftBleed = 3;

// The painter rotates by degrees while the trigonometry takes radians, so both forms must describe
// the same angle: 16 * 3.14 / 180 is about 0.279.
constexpr double tiltDegrees = 16;
constexpr double tilt = tiltDegrees * 3.14 / 180;

int truncated(double value)
{
    return static_cast<int>(value);
}

/// Covers the canvas with rising rows in which the two texts alternate. Returns the distance between two pairs.
int drawRows(QPainter& painter, QSize canvas, const QString& label, const QString& brand)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // Texts 80 and 60 pixels wide give 80 + 60 + 200 = 340. The two gaps alone exceed
    // columnOverlap, which keeps the divisor of the column count above zero; shrinking textGap
    // could break that.
    const int step = metrics.horizontalAdvance(label) + metrics.horizontalAdvance(brand) + 2 * textGap;
    const int rowHeight = metrics.height() + rowGap;

    painter.rotate(-tiltDegrees);
    for (int row = 0; row < canvas.height() / rowHeight; ++row) {
        const bool odd = row % 2 != 0;
        const QString& first = odd ? brand : label;
        const QString& second = odd ? label : brand;
        const int baseline = truncated(canvas.height() * std::tan(tilt) + row * rowHeight);
        // Under the rotation a lower row would drift to the right. Starting it further left by
        // tan(tilt) times its offset cancels this, so even rows all begin at the same canvas x,
        // height * tan * sin, where watermarkTile cuts.
        const double rowStart = (odd ? oddRowIndent : 0) - std::tan(tilt) * row * rowHeight;
        for (int column = 0; column < canvas.width() / (step - columnOverlap); ++column) {
            const double x = rowStart + column * step;
            painter.drawText(truncated(x), baseline, first);
            painter.drawText(truncated(x + metrics.horizontalAdvance(first) + textGap), baseline, second);
        }
    }
    return step;
}

QPixmap watermarkTile(const QString& label, const QColor& color)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    // Larger than the screen to leave room for the tilt: a 1920 by 1040 screen gives a canvas of
    // 1997 by 1590.
    QPixmap canvas(truncated(screen.width() / std::cos(tilt)),
                   truncated(std::tan(tilt) * screen.width() + screen.height()));
    canvas.fill(Qt::transparent);

    QFont font("Microsoft YaHei");
    font.setPixelSize(dpiScale(fontPixelSize));
    QPainter painter(&canvas);
    // The font must be set before drawRows, which takes its spacing from the painter's metrics.
    painter.setFont(font);
    painter.setPen(color);
    const int step = drawRows(painter, canvas.size(), label, QObject::tr("zevraBrand"));
    painter.end();

    // For that 1997 by 1590 canvas the cut starts at x = 125 - 3 = 122 and y = 550, and its 1040
    // rows end exactly at the canvas's lower edge. With a step of 340 it is 980 wide, three pairs
    // measured along the tilt.
    return canvas.copy(truncated(canvas.height() * std::tan(tilt) * std::sin(tilt)) - tileLeftBleed,
                       truncated(canvas.width() * std::sin(tilt)), truncated(columnsPerTile * step * std::cos(tilt)),
                       screen.height());
}

} // namespace

// An unsafe name leaves path untouched; otherwise path is set before the file exists, so only a
// true result means that it can be used. A file already there for this user and colour is returned
// without drawing.
bool CommonFun::watermarkImage(const QString& inner, const QString& outer, QString& path)
{
    const QString themeColor = themeData()->getWatermarkColor();
    const QString color = themeColor.isEmpty() ? defaultColor : themeColor;
    const QString name = selfUserId() + '_' + color + ".png";
    if (!isSafeFileName(name))
        return false;

    const QDir folder(userInfo()->getUserDataPath() + "/waterMark");
    path = folder.absoluteFilePath(name);
    if (QFileInfo::exists(path))
        return true;

    // Outer "Lee" with inner "Ann" gives "Lee(Ann)"; without an inner text it is just "Lee".
    const QString label = inner.isEmpty() ? outer : outer + '(' + inner + ')';
    return folder.mkpath(".") && watermarkTile(label, QColor(color)).save(path, "png");
}
