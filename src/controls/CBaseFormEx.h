// The painted background of a frameless window: shadow, panel, title strip and texture.
#pragma once

#include <QWidget>

class SysUIData;

/// The setters show at the next paint.
class CBaseFormEx : public QWidget
{
    Q_OBJECT

public:
    explicit CBaseFormEx(QWidget* parent = nullptr);

    /// In design pixels.
    void setTitleHeight(int height);
    void setTitleHeightUnscaled(int height);
    void setHideBackgroundImage(bool hide);
    void setPaintDisabled(bool disabled);
    /// Starts the separator and the texture right of a side bar this wide. Widths up to 3 are ignored.
    void setLeftWidth(int width);
    /// Does nothing: every paint reads the current theme.
    void setTheme(const SysUIData& theme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintShadow(QPainter& painter) const;
    void paintPanel(QPainter& painter) const;
    void paintSeparator(QPainter& painter) const;
    void paintTexture(QPainter& painter) const;

    int m_titleHeight = 0;
    int m_leftWidth = 0;
    bool m_paintDisabled = false;
    bool m_hideBackgroundImage = false;
};
