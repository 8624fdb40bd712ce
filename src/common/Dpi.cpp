#include "common/Dpi.h"

#include "platform/Screen.h"

#include <QLayout>
#include <QRegularExpression>
#include <QWidget>

#include <limits>
#include <optional>

namespace {

std::optional<double> storedFactor;

int scaleSideKeepMax(int side)
{
    return side < QWIDGETSIZE_MAX ? qRound(dpiScaleF(side)) : side;
}

QSize scaleLimit(const QSize& limit)
{
    return dpiScaleSizeKeepMax(limit.width(), limit.height());
}

qint64 lengthInPixels(const QStringRef& number, bool isPoints)
{
    const double length = number.toDouble();
    if (length > std::numeric_limits<int>::max())
        return 0;
    const auto scaled = static_cast<qint64>(dpiScaleF(length));
    return isPoints ? scaled * 4 / 3 : scaled;
}

} // namespace

int screenLogicalDpi()
{
    return platform::desktopLogicalDpi();
}

double dpiScaleFactorFor(int dpi)
{
    constexpr double tolerance = 1e-10;
    const double ratio = double(dpi) / platform::designDpi;
    for (const double step : {4.0, 3.5, 3.0, 2.5, 2.0, 1.5, 1.2}) {
        if (ratio >= step - tolerance)
            return step;
    }
    return 1.0;
}

void dpiScaleFactor()
{
    storedFactor = dpiScaleFactorFor(screenLogicalDpi());
}

double currentDpiScaleFactor()
{
    if (!storedFactor)
        dpiScaleFactor();
    return storedFactor.value_or(1.0);
}

bool isDpiScaled()
{
    return storedFactor > 1.0;
}

double dpiScaleF(double value)
{
    return value * currentDpiScaleFactor();
}

int dpiScale(int value)
{
    return static_cast<int>(dpiScaleF(value));
}

int dpiUnscale(int value)
{
    return static_cast<int>(value / currentDpiScaleFactor());
}

QSize dpiScaleSize(int width, int height)
{
    return {dpiScale(width), dpiScale(height)};
}

QMargins dpiScaleMargins(const QMargins& margins)
{
    return {dpiScale(margins.left()), dpiScale(margins.top()), dpiScale(margins.right()), dpiScale(margins.bottom())};
}

QSize dpiScaleSizeKeepMax(int width, int height)
{
    return {scaleSideKeepMax(width), scaleSideKeepMax(height)};
}

QRect dpiScaleRect(const QRect& rect)
{
    return {rect.topLeft(), scaleLimit(rect.size())};
}

QString dpiScaleStyleSheet(const QString& sheet)
{
    if (currentDpiScaleFactor() == 1.0 || !sheet.contains("px", Qt::CaseInsensitive))
        return sheet;

    static const QRegularExpression length(R"((?<!\d)(\d*\.\d++|\d++)p([xXtT]))");
    QString scaled;
    int copied = 0;
    for (auto matches = length.globalMatch(sheet); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const bool isPoints = match.captured(2).toLower() == "t";
        scaled += sheet.midRef(copied, match.capturedStart() - copied);
        scaled += QString::number(lengthInPixels(match.capturedRef(1), isPoints)) + "px";
        copied = match.capturedEnd();
    }
    return scaled + sheet.midRef(copied);
}

void dpiScaleWidget(QWidget* widget)
{
    if (!widget || currentDpiScaleFactor() == 1.0)
        return;

    if (QLayout* layout = widget->layout()) {
        layout->setContentsMargins(dpiScaleMargins(layout->contentsMargins()));
        layout->setSpacing(dpiScale(layout->spacing()));
    }
    // Both are read first, since raising one limit can drag the other along.
    const QSize minimum = scaleLimit(widget->minimumSize());
    const QSize maximum = scaleLimit(widget->maximumSize());
    widget->setMaximumSize(maximum);
    widget->setMinimumSize(minimum);
    widget->setStyleSheet(dpiScaleStyleSheet(widget->styleSheet()));

    const auto children = widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
            dpiScaleWidget(child);
    }
}
