// The pop-up in which the user chooses the friends to mention in a text.
#pragma once

#include "composer/FriendDirectory.h"
#include "controls/PopupWindow.h"

#include <QMap>

#include <memory>

class FriendLabel;
class QListWidgetItem;
class SingleFriend;
class SingleGroup;
class SysUIData;

namespace Ui {
class FriendSelect;
}

/// Also closes when the moments page scrolls, whoever opened it.
class FriendSelect : public PopupWindow
{
    Q_OBJECT

public:
    explicit FriendSelect(QWidget* parent = nullptr);
    ~FriendSelect() override;

    /// Names the input that the choice is for; it comes back with the choice.
    void setInputId(const QString& inputId) { m_inputId = inputId; }

public slots:
    void slot_SkinChange(const SysUIData& skin);

signals:
    /// The input's id, and the name to mention for each chosen user id.
    void signal_appendMetionFriend(const QString& strID, const QMap<QString, QString>& frdMap);

private slots:
    void slot_groupItemClicked(QListWidgetItem* item);
    void slot_selectAllByGroup(const QString& groupName, bool select);
    void slot_selectFriend(const QString& frdJid, bool select);
    void slot_undoSelectFriend(const QString& frdJid);
    void slot_selectFriendBySearch(const QString& frdJid);
    void slot_searchTextChanged(const QString& strText);
    void slot_acceptBtnClicked();

private:
    void initUi();
    void initGroupList();
    void initFriendTable();
    void setCurrentGroup(const QString& groupName);
    void showGroupFriends(const QString& groupName);
    void showFriendTable(const QStringList& jids);
    void showSearchResult(const QList<FriendData>& friends);
    void setChosen(const QString& jid, bool chosen);
    void markChosenCells();
    void updateGroupTicks();
    void addFriendLabel(const QString& jid, const QString& name);
    void removeFriendLabel(const QString& jid);
    QMap<QString, QString> getSelectedFriendMap();

    std::unique_ptr<Ui::FriendSelect> m_ui;
    FriendDirectory m_directory;
    QHash<QString, FriendLabel*> m_chips; ///< The chosen friends, by JID.
    QList<SingleGroup*> m_groupRows;
    QList<SingleFriend*> m_friendCells;
    QString m_currentGroup;
    QString m_inputId;
};
