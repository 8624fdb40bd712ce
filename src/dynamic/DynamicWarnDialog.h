// A small notice with an icon and one text, which closes and deletes itself three seconds after it is shown.
#pragma once

#include <QWidget>

#include <memory>

class QTimer;

namespace Ui {
class DynamicWarnDialog;
}

class DynamicWarnDialog : public QWidget
{
    Q_OBJECT

public:
    enum IconType { WarningIcon = 0, SuccessIcon = 1 };

    explicit DynamicWarnDialog(QWidget* parent = nullptr);
    ~DynamicWarnDialog() override;

    /// A new notice centred over the widget, which becomes its parent.
    static DynamicWarnDialog* showOver(QWidget* over, const QString& text, bool success);

    /// Fixes the width from the text; a text too wide for one line wraps.
    void setText(const QString& text);
    void setIconType(int kind);
    void showDialog();

private:
    std::unique_ptr<Ui::DynamicWarnDialog> m_ui;
    QTimer* m_closeTimer;
};
