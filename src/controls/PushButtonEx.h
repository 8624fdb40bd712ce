// The text button of dialog rows, in the skin's primary or plain look.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class PushButtonEx;
}

/// A change of skin shows when the mouse next enters or leaves the button.
class PushButtonEx : public QWidget
{
    Q_OBJECT
    // So that a form's caption reaches the inner button.
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    enum StyleType { Primary = 0, Plain = 1 };

    explicit PushButtonEx(QWidget* parent = nullptr);
    ~PushButtonEx() override;

    /// Any type but Primary gives the plain look.
    void setStyleType(int type);
    void setButtonEnabled(bool enabled);
    bool isButtonEnabled() const;
    void setText(const QString& text);
    QString text() const;
    /// In design pixels.
    void setFontPixelSize(int pixelSize);
    void setAutoDefault(bool autoDefault);
    void setDefault(bool isDefault);
    void setFlat(bool flat);
    void setCheckable(bool checkable);
    void setChecked(bool checked);
    bool isChecked() const;
    /// Takes the current skin's colours; the window calls it on a skin change.
    void followSkin();

signals:
    void clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Sheets
    {
        QString normal;
        QString hover;
        QString checked;
        QString disabled;
    };

public slots:
    void slot_btnClicked();

public:
    void buildStyleSheets();
    const Sheets& sheets() const;

    std::unique_ptr<Ui::PushButtonEx> m_ui;
    int m_styleType = Plain;
    Sheets m_plainSheets;
    Sheets m_primarySheets;
    QString m_frameSheet;
};
