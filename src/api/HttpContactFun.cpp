#include "api/HttpContactFun.h"

#include "api/DirectoryReply.h"
#include "api/DirectoryTypes.h"
#include "common/CUrlInfo.h"
#include "common/CommonFun.h"
#include "common/log/Log.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr auto classTimeout = 10s;
constexpr int rosterSends = 4;

/// A failed reply waits for the call's timer, which then repeats it as after a time-out.
CallPolicy rosterPolicy()
{
    return {.contentType = CallPolicy::utf8Form,
            .headers = pcClientAgent,
            .refreshesLogin = true,
            .timeout = classTimeout,
            .maxSends = rosterSends,
            .repeatDelay = classTimeout};
}

/// Repeated at once, whatever the status; the login is not looked at.
CallPolicy groupListPolicy()
{
    return {.headers = pcClientAgent, .endsOnExpiredLogin = false, .timeout = classTimeout, .maxSends = rosterSends};
}

Form withOpResource(Form form)
{
    return form.id("opResource", "pc");
}

} // namespace

HttpContactFun::HttpContactFun(QObject* parent, QNetworkAccessManager*)
    : FormClient(rosterPolicy(), parent)
{
    registerDirectoryTypes();
}

void HttpContactFun::getGroupList(int version)
{
    m_funType = GetGroupList;
    policy() = groupListPolicy();
    FormCall* call =
        post(CUrlInfo::getContactGroupUrl(), Form().number("version", version), &HttpContactFun::slot_getGroupList);
    call->setRepeatForm(Form().number("version", 0));
}

void HttpContactFun::slot_getGroupList(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply);
    const auto [ok, list] = reply.readData(resolveJsonGroupList, ServiceReply::MissingData::IsEmpty);
    if (ok) {
        emit signal_GroupList(list.groups, list.version);
        return;
    }
    if (reply.code())
        logError("getGroupList error,result=" + formReply.text());
    emit signal_getGroupFail();
}

void HttpContactFun::createGroup(const QString& groupName, bool bInnerGroup)
{
    m_funType = CreateGroup;
    m_groupName = groupName;
    m_bInnerGroup = bInnerGroup;
    post(bInnerGroup ? CUrlInfo::getCreateGroupUrl() : CUrlInfo::getCreateFriendGroupUrl(),
         Form().text("groupName", groupName), &HttpContactFun::slot_createGroup);
}

void HttpContactFun::slot_createGroup(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply);
    const auto [ok, groupId] = reply.readData([](const JsonNode& data) { return data["groupId"].toText(); },
                                              ServiceReply::MissingData::IsEmpty);
    // A refusal still names the group that was asked for; a call without an answer names nothing.
    emit signal_groupCreated(ok, reply.code() ? m_groupName : QString(), groupId, m_bInnerGroup);
}

void HttpContactFun::changeGroupName(const QString& groupId, const QString& newGroupName, bool bInnerGroup)
{
    m_funType = ChangeGroupName;
    m_secondGroupId = groupId;
    m_groupName = newGroupName;
    m_bInnerGroup = bInnerGroup;
    post(bInnerGroup ? CUrlInfo::getModifyGroupUrl(groupId) : CUrlInfo::getRenameFriendGroupUrl(),
         Form().text("groupId", groupId).text("newGroupName", newGroupName), &HttpContactFun::slot_changeGroupName);
}

void HttpContactFun::slot_changeGroupName(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply);
    const bool answered = reply.code().has_value();
    emit signal_groupNameChanged(reply.succeeded(), answered ? m_secondGroupId : QString(),
                                 answered ? m_groupName : QString(), m_bInnerGroup);
}

void HttpContactFun::deleteGroupById(const QString& groupId, bool bInnerGroup)
{
    m_funType = DeleteGroup;
    m_groupId = groupId;
    m_bInnerGroup = bInnerGroup;
    post(bInnerGroup ? CUrlInfo::getDeleteGroupUrl(groupId) : CUrlInfo::getRemoveFriendGroupUrl(),
         Form().text("groupId", groupId), &HttpContactFun::slot_deleteGroup);
}

void HttpContactFun::slot_deleteGroup(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply);
    emit signal_groupDeleted(reply.succeeded(), reply.code() ? m_groupId : QString(), m_bInnerGroup);
}

void HttpContactFun::addFriend(const QString& friendJid, const QString& remarkName, const QString& groupId,
                               const QString& groupName)
{
    m_funType = AddFriend;
    m_friendJid = friendJid;
    m_remarkName = remarkName;
    m_groupId = groupId;
    m_groupName = groupName;
    const Form form = Form()
                          .text("groupId", groupId)
                          .text("groupName", groupName)
                          .text("userIdToAdd", CommonFun::jidNode(friendJid))
                          .text("nickNameToAdd", remarkName);
    post(CUrlInfo::getCreateContactsUrl(), withOpResource(form), &HttpContactFun::slot_addFriend);
}

void HttpContactFun::takeGroupId(const ServiceReply& reply)
{
    const auto [ok, groupId] = reply.readData([](const JsonNode& data) { return data["groupId"].toText(); },
                                              ServiceReply::MissingData::IsEmpty);
    if (ok && m_groupId.isEmpty())
        m_groupId = groupId;
}

void HttpContactFun::slot_addFriend(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply);
    takeGroupId(reply);
    if (reply.succeeded())
        emit signal_friendAdded(m_friendJid, m_remarkName, m_groupId, m_groupName, true);
    else
        emit signal_addFriendFail(m_friendJid, m_remarkName, m_groupId, m_groupName);
}

void HttpContactFun::deleteFriend(const QString& userId)
{
    m_funType = DeleteFriend;
    m_userId = userId;
    m_friendJid = CommonFun::toJid(userId);
    post(CUrlInfo::getDeleteContactsUrl(userId), Form().text("userIdToDel", userId),
         &HttpContactFun::slot_deleteFriend);
}

void HttpContactFun::slot_deleteFriend(FormReply& formReply)
{
    if (openNotingRefusal(formReply).succeeded())
        emit signal_friendDeleted(m_friendJid);
    else
        emit signal_delFriendFail(m_friendJid);
}

void HttpContactFun::moveFriend(const QString& friendJid, const QString& oldGroupId, const QString& newGroupId,
                                bool bInnerGroup)
{
    m_funType = MoveFriend;
    m_friendJid = friendJid;
    m_secondGroupId = oldGroupId;
    m_groupId = newGroupId;
    m_bInnerGroup = bInnerGroup;
    const Form form = Form()
                          .text("userIdsToMove", CommonFun::jidNode(friendJid))
                          .text("oldGroupId", oldGroupId)
                          .text("newGroupId", newGroupId);
    post(bInnerGroup ? CUrlInfo::getMoveContactsUrl() : CUrlInfo::getMoveFriendItemUrl(), form,
         &HttpContactFun::slot_moveFriend);
}

void HttpContactFun::slot_moveFriend(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply);
    const bool answered = reply.code().has_value();
    emit signal_friendMoved(reply.succeeded(), m_friendJid, answered ? m_secondGroupId : QString(),
                            answered ? m_groupId : QString(), m_bInnerGroup);
}

void HttpContactFun::changeRemark(const QString& friendJid, const QString& remarkName, const QString& userId)
{
    m_funType = ChangeRemark;
    m_friendJid = friendJid;
    m_remarkName = remarkName;
    m_userId = userId;
    post(CUrlInfo::getModifyDescUrl(), Form().text("userIdToEdit", userId).text("newNickName", remarkName),
         &HttpContactFun::slot_changeRemark);
}

void HttpContactFun::slot_changeRemark(FormReply& formReply)
{
    if (openNotingRefusal(formReply).succeeded())
        emit signal_remarkNameChanged(m_friendJid, m_remarkName);
    else
        emit signal_changeRemarkNameFail(m_friendJid, m_remarkName);
}

void HttpContactFun::batchAddFriend(const QStringList& userIds, const QString& groupId, const QString& groupName)
{
    if (userIds.isEmpty()) {
        deleteLater();
        return;
    }
    m_funType = BatchAddFriend;
    m_userIds = userIds;
    m_groupId = groupId;
    m_groupName = groupName;
    QStringList ids = userIds;
    ids.removeAll({});
    const Form form = Form().text("groupId", groupId).text("groupName", groupName).textList("userIdToAdd", ids, u'_');
    post(CUrlInfo::getBatchAddFriendUrl(), withOpResource(form), &HttpContactFun::slot_batchAddFriend);
}

void HttpContactFun::slot_batchAddFriend(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply);
    takeGroupId(reply);
    if (reply.succeeded())
        emit signal_friendBatchAdded(m_userIds, m_groupId, m_groupName);
    else
        emit signal_batchAddFriendFail(m_userIds, m_groupId, m_groupName);
}

void HttpContactFun::logFailedSend(const FormReply& reply)
{
    static constexpr FunType outsideFriendCalls[] = {SearchOutsideFriend, AddOutsideFriend, DeleteOutsideFriend,
                                                     GetOutsideFriendList, ConfirmOutsideFriend};
    if (reply.timedOut)
        logError(
            QStringLiteral("HttpContactFun::slot_timeout(),m_count=%1m_funType=%2").arg(reply.attempt).arg(m_funType));
    else if (m_funType == GetGroupList)
        logError("getGroupList() http faild,statusCode=" + QString::number(reply.status));
    else if (std::ranges::find(outsideFriendCalls, m_funType) != std::end(outsideFriendCalls))
        logError("networkerror=" + reply.errorString);
}

#include "moc_HttpContactFun.cpp"
