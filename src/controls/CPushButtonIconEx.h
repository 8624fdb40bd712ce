// A flat button with a glyph before its text, which takes a burst of presses as one click.
#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class CPushButtonIconEx;
}

/// A press never toggles the button: checking it is up to whoever handles clicked().
class CPushButtonIconEx : public QWidget
{
    Q_OBJECT

public:
    /// The colours at rest.
    enum StyleKind { Dark = 0, Light = 1, AlsoDark = 2 };

    explicit CPushButtonIconEx(QWidget* parent = nullptr);
    ~CPushButtonIconEx() override;

    void setIconAndText(const QString& glyphs, const QString& text);
    void setText(const QString& text);
    QString text() const;

    void setStyleType(int kind);
    /// Shows the checked colours or the dark ones, whatever the style kind.
    void updateStyle(bool checked);
    void resetStyle();

    void setCheckable(bool checkable);
    bool isCheckable() const;
    void setChecked(bool checked);
    bool isChecked() const;
    void setButtonEnabled(bool enabled);
    bool isButtonEnabled() const;
    void setFlat(bool flat);
    void setDefault(bool isDefault);
    void setAutoDefault(bool autoDefault);

    /// Emits clicked() without the delay.
    void emitClicked();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// Follows 300 ms after the first press.
    void clicked();

private slots:
    void slot_click();

private:
    bool handlePress(const QMouseEvent& press);
    bool isDark() const;
    void showRestColors();
    void showLightColors();
    void showColors(const QString& textColor, const QString& iconColor);
    void drawIcon(const QString& color);

    std::unique_ptr<Ui::CPushButtonIconEx> m_ui;
    QString m_glyphs;
    QTimer m_clickTimer;
    int m_styleKind = Dark;
    bool m_buttonEnabled = true;
};
