// A style that gives a menu's icons a size of its own.
#pragma once

#include <QCommonStyle>

class CustomIconStyle : public QCommonStyle
{
    Q_OBJECT

public:
    /// In device pixels.
    void setIconSize(int size);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int m_iconSize = 20;
};
