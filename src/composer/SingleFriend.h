// One cell of the friend picker's table. A click chooses the friend, and another takes that back.
#pragma once

#include "data/FriendData.h"

#include <QWidget>

#include <memory>

namespace Ui {
class SingleFriend;
}

class SingleFriend : public QWidget
{
    Q_OBJECT

public:
    explicit SingleFriend(QWidget* parent = nullptr);
    ~SingleFriend() override;

    FriendData getFriendData() const { return m_friend; }
    void setFriendData(const FriendData& data);
    bool isChecked() const { return m_checked; }
    /// Emits nothing.
    void setChecked(bool checked);

public slots:
    /// Takes the choice back, if there is one.
    void slot_checkBtnClicked();

signals:
    void signal_selectFriend(const QString& strJid, bool select);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void initStyle();
    void toggle();

    std::unique_ptr<Ui::SingleFriend> m_ui;
    FriendData m_friend;
    bool m_checked = false;
    QString m_chosenStyle;
};
