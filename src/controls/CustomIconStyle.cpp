#include "controls/CustomIconStyle.h"

void CustomIconStyle::setIconSize(int size)
{
    m_iconSize = size;
}

int CustomIconStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    return metric == PM_SmallIconSize ? m_iconSize : QCommonStyle::pixelMetric(metric, option, widget);
}

#include "moc_CustomIconStyle.cpp"
