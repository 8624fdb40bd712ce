/*
 * Shows one friend's name and reports a click on the delete button together with the friend's JID.
 * The chip does not remove itself; whoever listens to the signal does that.
 */
#include "composer/FriendLabel.h"

#include "common/Dpi.h"
#include "controls/StyleSheets.h"
#include "ui_FriendLabel.h"

FriendLabel::FriendLabel(QWidget* parent, const QString& jid, const QString& name)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::FriendLabel>())
    , m_jid(jid)
{
    m_ui->setupUi(this);
    dpiScaleWidget(this);
    setStyleSheet(loadStyleSheet("composer/FriendLabel"));
    setFriendName(name);
    connect(m_ui->deleteBtn, &QPushButton::clicked, this, &FriendLabel::slot_deleteBtnClicked);
}

// Defined here because the unique_ptr needs the complete Ui::FriendLabel to delete it.
FriendLabel::~FriendLabel() = default;

QString FriendLabel::getFriendName() const
{
    // The label's text is the only copy of the name.
    return m_ui->nameLabel->text();
}

void FriendLabel::setFriendName(const QString& name)
{
    m_ui->nameLabel->setText(name);
}

void FriendLabel::slot_deleteBtnClicked()
{
    emit signal_undoSelectFriend(m_jid);
}

void FriendLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

#include "moc_FriendLabel.cpp"
