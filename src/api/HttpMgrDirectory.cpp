#include "api/HttpMgr.h"

#include "api/AvatarRequest.h"
#include "api/HttpContactFun.h"
#include "api/HttpFavorite.h"
#include "api/HttpHistoryMsg.h"
#include "api/HttpOrgFun.h"
#include "api/HttpProfileFun.h"
#include "api/HttpShareFile.h"
#include "http/HttpFunNew.h"

namespace {

template <typename Client>
Client* relay(HttpMgr*, Client* client)
{
    return client;
}

/// Passes on each of the client's signals given as the first of a pair by the manager's signal given as the second.
template <typename Client, typename From, typename To, typename... Rest>
Client* relay(HttpMgr* manager, Client* client, From from, To to, Rest... rest)
{
    QObject::connect(client, from, manager, to);
    return relay(manager, client, rest...);
}

} // namespace

void HttpMgr::getGroupList(int nVersion)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_GroupList, &HttpMgr::signal_GroupList,
          &HttpContactFun::signal_getGroupFail, &HttpMgr::signal_getGroupFail)
        ->getGroupList(nVersion);
}

void HttpMgr::createGroup(const QString& groupName, bool bInnerGroup)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_groupCreated, &HttpMgr::signal_groupCreated)
        ->createGroup(groupName, bInnerGroup);
}

void HttpMgr::changeGroupName(const QString& groupId, const QString& newGroupName, bool bInnerGroup)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_groupNameChanged, &HttpMgr::signal_groupNameChanged)
        ->changeGroupName(groupId, newGroupName, bInnerGroup);
}

void HttpMgr::deleteGroupById(const QString& groupId, bool bInnerGroup)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_groupDeleted, &HttpMgr::signal_groupDeleted)
        ->deleteGroupById(groupId, bInnerGroup);
}

void HttpMgr::addFriend(const QString& userIdToAdd, const QString& nickNameToAdd, const QString& groupId,
                        const QString& groupName)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_friendAdded, &HttpMgr::signal_friendAdded,
          &HttpContactFun::signal_addFriendFail, &HttpMgr::signal_addFriendFail)
        ->addFriend(userIdToAdd, nickNameToAdd, groupId, groupName);
}

void HttpMgr::deleteFriend(const QString& userIdToDel)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_friendDeleted, &HttpMgr::signal_friendDeleted,
          &HttpContactFun::signal_delFriendFail, &HttpMgr::signal_delFriendFail)
        ->deleteFriend(userIdToDel);
}

void HttpMgr::moveFriend(const QString& userIdsToMove, const QString& oldGroupId, const QString& newGroupId,
                         bool bInnerGroup)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_friendMoved, &HttpMgr::signal_friendMoved)
        ->moveFriend(userIdsToMove, oldGroupId, newGroupId, bInnerGroup);
}

void HttpMgr::changeRemark(const QString& frdJid, const QString& newNickName, const QString& userIdToEdit)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_remarkNameChanged, &HttpMgr::signal_remarkNameChanged,
          &HttpContactFun::signal_changeRemarkNameFail, &HttpMgr::signal_changeRemarkNameFail)
        ->changeRemark(frdJid, newNickName, userIdToEdit);
}

void HttpMgr::batchAddFriend(const QStringList& userIdToAdd, const QString& groupId, const QString& groupName)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_friendBatchAdded, &HttpMgr::signal_friendBatchAdded,
          &HttpContactFun::signal_batchAddFriendFail, &HttpMgr::signal_batchAddFriendFail)
        ->batchAddFriend(userIdToAdd, groupId, groupName);
}

void HttpMgr::searchOutsideFriend(const QString& searchText)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_searchOutsideFriend,
          &HttpMgr::signal_searchOutsideFriend)
        ->searchOutsideFriend(searchText);
}

void HttpMgr::addOutsideFriend(const QString& friendUserId, const QString& reason)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_addOutsideFriend, &HttpMgr::signal_addOutsideFriend)
        ->addOutsideFriend(friendUserId, reason);
}

void HttpMgr::deleteOutsideFriend(const QString& friendUserId)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_deleteOutsideFriend,
          &HttpMgr::signal_deleteOutsideFriend)
        ->deleteOutsideFriend(friendUserId, "pc");
}

void HttpMgr::getOutsideFriendList(int nVersion)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_getOutsideFriendList,
          &HttpMgr::signal_getOutsideFriendList)
        ->getOutsideFriendList(nVersion);
}

void HttpMgr::confirmOutsideFriend(const QString& inviteRequestId, int status)
{
    relay(this, new HttpContactFun(this), &HttpContactFun::signal_confirmOutsideFriend,
          &HttpMgr::signal_confirmOutsideFriend)
        ->confirmOutsideFriend(inviteRequestId, status, "pc");
}

void HttpMgr::getVcardInfo(const VcardRequestData& data)
{
    relay(this, new HttpProfileFun(this), &HttpProfileFun::signal_getVcardInfo, &HttpMgr::signal_getVcardInfo,
          &HttpProfileFun::signal_getVcardInfoFail, &HttpMgr::signal_getVcardInfoFail,
          &HttpProfileFun::signal_getVcardInfoSuccess, &HttpMgr::signal_getVcardInfoSuccess)
        ->getVcardInfo(data);
}

void HttpMgr::updateVcard(const QString& vCardJson)
{
    relay(this, new HttpProfileFun(this), &HttpProfileFun::signal_updateVcard, &HttpMgr::signal_updateVcard,
          &HttpProfileFun::signal_updateVcardFail, &HttpMgr::signal_updateVcardFail)
        ->updateVcard(vCardJson);
}

void HttpMgr::getUserLabels(const QString& userId, const QString& confirm)
{
    relay(this, new HttpProfileFun(this), &HttpProfileFun::signal_getConfirmLabels, &HttpMgr::signal_getConfirmLabels,
          &HttpProfileFun::signal_getUnconfirmLabels, &HttpMgr::signal_getUnconfirmLabels,
          &HttpProfileFun::signal_getUserLabelsFail, &HttpMgr::siganl_getUserLabelsFail)
        ->getUserLabels(userId, confirm);
}

void HttpMgr::addUserLabels(const QString& labelFlag, const QString& label, const QString& userId,
                            const QString& friendOrSource)
{
    relay(this, new HttpProfileFun(this), &HttpProfileFun::signal_addUserLabels, &HttpMgr::signal_addUserLabels,
          &HttpProfileFun::signal_addUserLabelsFail, &HttpMgr::signal_addUserLabelsFail)
        ->addUserLabels(labelFlag, label, userId, friendOrSource);
}

void HttpMgr::deleteLabel(const QString& labelId, const QString& userId)
{
    relay(this, new HttpProfileFun(this), &HttpProfileFun::signal_deleteLabel, &HttpMgr::signal_deleteLabel,
          &HttpProfileFun::signal_deleteLabelFail, &HttpMgr::signal_deleteLabelFail)
        ->deleteLabel(labelId, userId);
}

void HttpMgr::confirmLabel(const QString& labelId, const QString& userId)
{
    relay(this, new HttpProfileFun(this), &HttpProfileFun::signal_confirmLabel, &HttpMgr::signal_confirmLabel,
          &HttpProfileFun::signal_confirmLabelFail, &HttpMgr::signal_confirmLabelFail)
        ->confirmLabel(labelId, userId);
}

void HttpMgr::getEmails(const QString& ids, bool byRoom)
{
    relay(this, new HttpProfileFun(this), &HttpProfileFun::signal_getEmailResult, &HttpMgr::signal_getEmailResult)
        ->getEmails(ids, byRoom);
}

void HttpMgr::searchOrg(const QString& orgId, const QString& companyCode)
{
    relay(this, new HttpOrgFun(this), &HttpOrgFun::signal_searchOrgElements, &HttpMgr::signal_searchOrgElements,
          &HttpOrgFun::searchOrgFail, &HttpMgr::searchOrgFail)
        ->searchOrg(orgId, companyCode);
}

void HttpMgr::locateOrg(const QString& empId, bool isOrg)
{
    relay(this, new HttpOrgFun(this), &HttpOrgFun::signal_locateOrgElements, &HttpMgr::signal_locateOrgElements,
          &HttpOrgFun::signal_noLocate, &HttpMgr::signal_noLocate, &HttpOrgFun::signal_locateOrgFail,
          &HttpMgr::signal_locateOrgFail)
        ->locateOrg(empId, isOrg);
}

void HttpMgr::fuzzySearchOrg(const QString& searchText, const int& containOrg, const int& pageNo, const int& pageSize)
{
    relay(this, new HttpOrgFun(this), &HttpOrgFun::signal_searchFinished, &HttpMgr::signal_searchFinished,
          &HttpOrgFun::signal_fuzzySearchFail, &HttpMgr::signal_fuzzySearchFail)
        ->fuzzySearchOrg(searchText, containOrg, pageNo, pageSize);
}

void HttpMgr::upLoadShareFile(const QString& first, const QString& second, const QString& fileDownId,
                              const QString& fileName, const QString& roomJid, const QString& fileSize)
{
    // A failed upload reaches nobody.
    relay(this, new HttpShareFile(this), &HttpShareFile::signal_mucShareFileUploadSuccess,
          &HttpMgr::signal_mucShareFileUploadSuccess)
        ->upLoad(first, second, fileDownId, fileName, roomJid, fileSize);
}

void HttpMgr::downLoadShareFile(const QString& first, const QString& second, const QString& roomJid,
                                const QString& index, const QString& page)
{
    relay(this, new HttpShareFile(this), &HttpShareFile::signal_mucpageFileInfoRecved,
          &HttpMgr::signal_mucpageFileInfoRecved, &HttpShareFile::signal_downPagefileInfosFailed,
          &HttpMgr::signal_downPagefileInfosFailed)
        ->downLoad(first, second, roomJid, index, page);
}

void HttpMgr::downLoadAllShareFile(const QString& first, const QString& second, const QString& roomJid,
                                   const QString& index, const QString& page, const QString& value)
{
    relay(this, new HttpShareFile(this), &HttpShareFile::signal_searchFileInfoRecved,
          &HttpMgr::signal_searchFileInfoRecved, &HttpShareFile::signal_searchfileInfosFailed,
          &HttpMgr::signal_searchfileInfosFailed)
        ->downLoadAll(first, second, roomJid, index, page, value);
}

void HttpMgr::deleLoadShareFile(const QString& first, const QString& second, const QString& roomJid,
                                const QString& fileId)
{
    relay(this, new HttpShareFile(this), &HttpShareFile::signal_deleteSuccess, &HttpMgr::signal_deleteSuccess,
          &HttpShareFile::signal_deleteFailed, &HttpMgr::signal_deleteFailed)
        ->deleLoad(first, second, roomJid, fileId);
}

void HttpMgr::getServerMessage(const QString& sessionId, const QList<SeqRegionData>& seqRegions,
                               const QString& fromClass)
{
    relay(this, new HttpHistoryMsg(this), &HttpHistoryMsg::signal_getServerMessageFinished,
          &HttpMgr::signal_getServerMessageFinished)
        ->getServerMessage(sessionId, seqRegions, fromClass);
}

void HttpMgr::deleteMessageBySequence(const QString& sessionId, const QString& startSeq, const QString& endSeq)
{
    (new HttpHistoryMsg(this))->deleteMessageBySequence(sessionId, startSeq, endSeq);
}

void HttpMgr::deleteMessageByTime(const QString& sessionId, const QString& startTime, const QString& endTime)
{
    (new HttpHistoryMsg(this))->deleteMessageByTime(sessionId, startTime, endTime);
}

void HttpMgr::deleteMessageBySequenceList(const QString& sessionId, const QStringList& seqList)
{
    (new HttpHistoryMsg(this))->deleteMessageBySequenceList(sessionId, seqList);
}

void HttpMgr::getFavoriteList(int pageNo, int pageSize, const QString& searchText)
{
    relay(this, new HttpFavorite(this), &HttpFavorite::signal_getFavoriteListFinished,
          &HttpMgr::signal_getFavoriteListFinished)
        ->getFavoriteList(pageNo, pageSize, searchText);
}

void HttpMgr::deleteFavorite(qint64 favoriteCode)
{
    relay(this, new HttpFavorite(this), &HttpFavorite::signal_deleteFavoriteFinished,
          &HttpMgr::signal_deleteFavoriteFinished)
        ->deleteFavorite(favoriteCode);
}

void HttpMgr::downloadAvatar(const QString& transferId, const QString& photoName, const QString& filePath, int tag,
                             const QString& callerData)
{
    // The transfer may report a failure before httpRequest() returns, so the relay comes first.
    relay(this, new CHttpFunNew, &CHttpFunNew::signal_httpRequestFinished, &HttpMgr::signal_downloadAvatarFinished)
        ->httpRequest(avatarRequest(transferId, photoName, filePath, tag, callerData));
}
