// The chip of one chosen friend, with a button that takes the choice back.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class FriendLabel;
}

class FriendLabel : public QWidget
{
    Q_OBJECT

public:
    FriendLabel(QWidget* parent, const QString& jid, const QString& name);
    ~FriendLabel() override;

    QString getFriendJid() const { return m_jid; }
    void setFriendJid(const QString& jid) { m_jid = jid; }
    QString getFriendName() const;
    void setFriendName(const QString& name);

signals:
    void signal_undoSelectFriend(const QString& frdJid);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slot_deleteBtnClicked();

private:
    std::unique_ptr<Ui::FriendLabel> m_ui;
    QString m_jid;
};
