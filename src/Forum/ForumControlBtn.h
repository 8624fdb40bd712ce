// The narrow tab at the edge of the forum page that opens and closes the board panel.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class ForumControlBtn;
}

class ForumControlBtn : public QWidget
{
    Q_OBJECT

public:
    explicit ForumControlBtn(QWidget* parent = nullptr);
    ~ForumControlBtn() override;

    /// Points the arrow the way that a click will move the panel.
    void setPanelShown(bool shown);

signals:
    void signal_controlBtnClicked();

private:
    std::unique_ptr<Ui::ForumControlBtn> m_ui;
};
