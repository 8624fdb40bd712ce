/*
 * Switches the board list between its full width and a thin line, with setOpen() as the one place
 * that changes the state.
 */
#include "Forum/ForumControlPanel.h"

#include "common/Dpi.h"
#include "ui_ForumControlPanel.h"

namespace {

constexpr int collapsedWidth = 1;

} // namespace

ForumControlPanel::ForumControlPanel(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ForumControlPanel>())
{
    m_ui->setupUi(this);
    dpiScaleWidget(this);
    setOpen(true);
}

ForumControlPanel::~ForumControlPanel() = default;

void ForumControlPanel::setTopicList(const QList<TopicData>& boards)
{
    m_ui->listView->setTopicList(boards);
}

void ForumControlPanel::setCurrentPage(const QString& key)
{
    m_ui->listView->setCurrentPage(key);
}

void ForumControlPanel::slot_panelShow()
{
    // isHidden() reads the list's own flag, so the toggle also works while a parent is invisible.
    setOpen(m_ui->listView->isHidden());
}

void ForumControlPanel::leaveEvent(QEvent*)
{
    setOpen(false);
}

void ForumControlPanel::setOpen(bool open)
{
    m_ui->listView->setVisible(open);
    setFixedWidth(open ? m_ui->listView->maximumWidth() : collapsedWidth);
    if (open)
        setFocus(Qt::OtherFocusReason);
    // Sent last, because ForumDialog's handler places the panel by its new width.
    emit signal_ControlPanelShow(open);
}

#include "moc_ForumControlPanel.cpp"
