// The client of the roster service: contact groups, friends, and the outside friends kept apart from the roster.
#pragma once

#include "api/ContactParsers.h"
#include "http/FormClient.h"

#include <QStringList>

class QNetworkAccessManager;
class ServiceReply;

/// Serves one call and then deletes itself. A call ends in one of its signals, unless the login has expired.
/// "bInnerGroup" picks the roster's own groups (true) or the friend service's groups (false).
class HttpContactFun : public FormClient
{
    Q_OBJECT

public:
    /// The sessions pick their own network managers; the second argument is not used.
    explicit HttpContactFun(QObject* parent = nullptr, QNetworkAccessManager* = nullptr);

    /// Sends the version once; repeats ask for the whole list again.
    void getGroupList(int version);
    void createGroup(const QString& groupName, bool bInnerGroup);
    void changeGroupName(const QString& groupId, const QString& newGroupName, bool bInnerGroup);
    void deleteGroupById(const QString& groupId, bool bInnerGroup);
    /// An empty group id lets the service choose, and the result names the group it chose.
    void addFriend(const QString& friendJid, const QString& remarkName, const QString& groupId,
                   const QString& groupName);
    void deleteFriend(const QString& userId);
    void moveFriend(const QString& friendJid, const QString& oldGroupId, const QString& newGroupId, bool bInnerGroup);
    void changeRemark(const QString& friendJid, const QString& remarkName, const QString& userId);
    /// Empty ids are left out; an empty list asks for nothing and reports nothing.
    void batchAddFriend(const QStringList& userIds, const QString& groupId, const QString& groupName);

    void searchOutsideFriend(const QString& searchText);
    void addOutsideFriend(const QString& friendUserId, const QString& reason);
    void deleteOutsideFriend(const QString& friendUserId, const QString& opResource);
    void getOutsideFriendList(int version);
    void confirmOutsideFriend(const QString& inviteRequestId, int status, const QString& opResource);

signals:
    void signal_GroupList(const GroupInfoList& grouplist, int nVersion);
    void signal_getGroupFail();
    void signal_groupCreated(bool bSuccess, const QString& groupname, const QString& groupid, bool bInnerGroup);
    void signal_groupNameChanged(bool bSuccess, const QString& strGroupNameId, const QString& groupname,
                                 bool bInnerGroup);
    void signal_groupDeleted(bool bSuccess, const QString& strGroupId, bool bInnerGroup);
    void signal_friendAdded(const QString& frdjid, const QString& remarkname, const QString& groupid,
                            const QString& strGroupName, bool bInnerFriend);
    void signal_addFriendFail(const QString& frdjid, const QString& remarkname, const QString& groupid,
                              const QString& strGroupName);
    void signal_friendDeleted(const QString& frdjid);
    void signal_delFriendFail(const QString& frdjid);
    void signal_friendMoved(bool bSuccess, const QString& frdjid, const QString& oldgroupId, const QString& newgroupId,
                            bool bInnerGroup);
    void signal_remarkNameChanged(const QString& frdjid, const QString& remarkname);
    void signal_changeRemarkNameFail(const QString& frdjid, const QString& remarkname);
    void signal_friendBatchAdded(const QStringList& userIdToAdd, const QString& groupid, const QString& strGroupName);
    void signal_batchAddFriendFail(const QStringList& userIdToAdd, const QString& groupid, const QString& strGroupName);

    void signal_searchOutsideFriend(const SearchOutsideFriendData& searchData, bool bSuccess);
    /// "nCode" is the service's code, or -1 without an answer.
    void signal_addOutsideFriend(const QString& strUid, bool bSuccess, int nCode);
    void signal_deleteOutsideFriend(const QString& strUid, bool bSuccess);
    void signal_getOutsideFriendList(const GroupInfoList& grouplist, int nVersion, bool bSuccess);
    void signal_confirmOutsideFriend(const QString& strInviteRequestId, int nConfirmStatus, bool bSuccess, int nCode);

private:
    /// The request kinds, as the log names them.
    enum FunType {
        GetGroupList = 0,
        CreateGroup = 2,
        ChangeGroupName,
        DeleteGroup,
        AddFriend,
        DeleteFriend,
        MoveFriend,
        ChangeRemark,
        BatchAddFriend,
        SearchOutsideFriend,
        AddOutsideFriend,
        DeleteOutsideFriend,
        GetOutsideFriendList,
        ConfirmOutsideFriend,
    };

private slots:
    void slot_getGroupList(FormReply& formReply);
    void slot_createGroup(FormReply& formReply);
    void slot_changeGroupName(FormReply& formReply);
    void slot_deleteGroup(FormReply& formReply);
    void slot_addFriend(FormReply& formReply);
    void slot_deleteFriend(FormReply& formReply);
    void slot_moveFriend(FormReply& formReply);
    void slot_changeRemark(FormReply& formReply);
    void slot_batchAddFriend(FormReply& formReply);
    void slot_searchOutsideFriend(FormReply& formReply);
    void slot_addOutsideFriend(FormReply& formReply);
    void slot_deleteOutsideFriend(FormReply& formReply);
    void slot_getOutsideFriendList(FormReply& formReply);
    void slot_confirmOutsideFriend(FormReply& formReply);

private:
    /// The outside friends' operations are sent once and judged by a range of statuses.
    void useOutsidePolicy(FunType kind);
    /// Logs a reply that arrived but is no JSON.
    void noteUnreadable(const FormReply& formReply) const;
    /// The group id that the service chose, when the caller left it to the service.
    void takeGroupId(const ServiceReply& reply);
    void logFailedSend(const FormReply& reply) override;

    FunType m_funType = GetGroupList;
    QString m_groupId;
    QString m_groupName;
    QString m_friendJid;
    QString m_remarkName;
    /// The group renamed, or the group that a friend leaves.
    QString m_secondGroupId;
    QString m_userId;
    QStringList m_userIds;
    QString m_strUid;
    QString m_strInviteRequestId;
    int m_nConfirmStatus = 0;
    bool m_bInnerGroup = true;
};
