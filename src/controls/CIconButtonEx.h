// The small button that shows one glyph of the icon font, as in title bars.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class CIconButtonEx;
}

class CIconButtonEx : public QWidget
{
    Q_OBJECT

public:
    /// How the button answers the mouse.
    enum StyleKind {
        Tinted = 0, ///< The glyph takes the skin's colour, also while checked.
        Toggle = 1, ///< Looks the same as Tinted.
        GreyFill = 2,
        CloseFill = 3, ///< A white glyph on red.
        Constant = 4
    };

    explicit CIconButtonEx(QWidget* parent = nullptr);
    ~CIconButtonEx() override;

    /// Shows the text in the icon font; the size is in design pixels.
    void setText(const QString& text, int pixelSize, int styleKind);
    /// Makes this a title bar's close button: its glyph, look and tooltip.
    void setUpAsCloseButton();
    /// Keeps the font and the style.
    void setFlatText(const QString& text);

    void setCheckable(bool checkable);
    bool isCheckable() const;
    void setChecked(bool checked);
    bool isChecked() const;

    void setButtonEnabled(bool enabled);
    /// Unlike setButtonEnabled(), leaves isButtonEnabled() as it is.
    void setButtonDisabled(bool disabled);
    bool isButtonEnabled() const;

    /// The glyph's colour at rest; an empty one keeps the present colour.
    void setNormalColor(const QString& color);
    /// For dark title bars: the filled kinds draw the glyph white, from the next styling on.
    void setWhiteText(bool white);
    /// Shows the checked state as a filled background.
    void setBackgroundMode(bool filled);

    /// Takes the current skin's colours; the window calls it on a skin change.
    void followSkin();

    void setIconSize(const QSize& size);
    void setFlat(bool flat);
    void setDefault(bool isDefault);
    void setAutoDefault(bool autoDefault);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// Any mouse button but the right one was released over the button.
    void clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void applyStyle();
    void applyFilledStyle();
    void colorGlyph(bool active);
    bool handleRelease(const QMouseEvent& release);

    std::unique_ptr<Ui::CIconButtonEx> m_ui;
    QString m_normalColor;
    QString m_activeColor; ///< Under the mouse and while checked.
    int m_styleKind = Tinted;
    bool m_buttonEnabled = true;
    bool m_checkable = true;
    bool m_checked = false;
    bool m_backgroundMode = false;
    bool m_whiteText = false;
};
