// The panel with the list of boards, which lies over the right edge of the forum page.
#pragma once

#include <QWidget>

#include <memory>

class TopicData;

namespace Ui {
class ForumControlPanel;
}

/// Starts open, and collapses to a line when the mouse leaves it.
class ForumControlPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ForumControlPanel(QWidget* parent = nullptr);
    ~ForumControlPanel() override;

    void setTopicList(const QList<TopicData>& boards);
    /// The key of a list, or the id of a board.
    void setCurrentPage(const QString& key);

public slots:
    /// Opens or collapses the panel.
    void slot_panelShow();

signals:
    void signal_ControlPanelShow(bool bShow);

protected:
    void leaveEvent(QEvent* event) override;

private:
    void setOpen(bool open);

    std::unique_ptr<Ui::ForumControlPanel> m_ui;
};
