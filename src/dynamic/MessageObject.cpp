#include "dynamic/MessageObject.h"

#include "dynamic/DynamicDialog.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/MomentsKey.h"
#include "dynamic/page/PageClipboard.h"
#include "feed/PageLink.h"
#include "host/MurmelEventProcess.h"

void MessageObject::slot_showFriendDynamic(const QString& uid, const QString& nick)
{
    emit signal_showFriendDynamic(uid, nick);
}

void MessageObject::slot_showVcard(const QString& uid)
{
    emit signal_showVcard(uid);
}

void MessageObject::slot_showChatDialog(const QString& uid)
{
    emit signal_showChatDialog(uid);
}

void MessageObject::slot_praise(const QString& id, const QString& statusId, const QString& uid, const QString& nick)
{
    emit signal_praise(id, statusId, uid, nick);
}

void MessageObject::slot_sendComment(const QString& id, const QString& statusId, const QString& statusUid,
                                     const QString& bereplyuid, const QString& bereplynick, const QString& cmtid,
                                     const QString& commentHtml, const QString& strRemove)
{
    emit signal_sendComment(id, statusId, statusUid, bereplyuid, bereplynick, cmtid, commentHtml, strRemove);
}

void MessageObject::slot_deleteComment(const QString& id, const QString& statusId, const QString& statusUid,
                                       const QString& cmtId, const QString& xlength, const QString& ylength)
{
    emit signal_deleteComment(id, statusId, statusUid, cmtId, xlength, ylength);
}

void MessageObject::slot_deleteDynamic(const QString& statusId)
{
    emit signal_deleteDynamic(statusId);
}

void MessageObject::slot_selectEmotion(const QString& id)
{
    emit signal_selectEmotion(id);
}

void MessageObject::slot_getCommentContent(const QString& id, const QString& statusId, const QString& dynamicOwnerUid,
                                           const QString& count)
{
    emit signal_getCommentContent(id, statusId, dynamicOwnerUid, count);
}

void MessageObject::slot_publish(const QString& content, bool bMoment, const QString& isShare)
{
    emit signal_publish(content, bMoment, isShare);
}

void MessageObject::slot_publish(const QString& content, bool bMoment)
{
    emit signal_publish(content, bMoment, {});
}

void MessageObject::slot_showNoticePage()
{
    emit signal_showNoticePage();
}

void MessageObject::slot_selectTopic(const QString& id)
{
    emit signal_selectTopic(id);
}

void MessageObject::slot_selectFriend(const QString& id)
{
    emit signal_selectFriend(id);
}

void MessageObject::slot_selectImage()
{
    emit signal_selectImage();
}

void MessageObject::slot_scrollToBottom(bool bBottom)
{
    emit signal_scrollToBottom(bBottom);
}

void MessageObject::slot_viewImage(const QString& picPath)
{
    emit signal_viewImage(picPath);
}

void MessageObject::slot_inputOnPaste(const QString& /*id*/)
{
    keepPlainTextAndEmoticons();
}

void MessageObject::slot_showImageMenu(const QString& picPath, const QString& dynamicId)
{
    emit signal_showImageMenu(picPath, dynamicId);
}

void MessageObject::slot_showTextMenu(const QString& selectedText, const QString& id)
{
    emit signal_showTextMenu(selectedText, id);
}

void MessageObject::slot_showInputMenu(const QString& selectedText, const QString& id, const QString& content)
{
    emit signal_showInputMenu(selectedText, id, content);
}

void MessageObject::slot_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow,
                                          const QString& xlength, const QString& ylength)
{
    emit signal_showInputContent(selectedText, id, isTopicDivShow, xlength, ylength);
}

void MessageObject::slot_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow,
                                          const QString& xlength)
{
    emit signal_showInputContent(selectedText, id, isTopicDivShow, xlength, {});
}

void MessageObject::slot_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow)
{
    emit signal_showInputContent(selectedText, id, isTopicDivShow, {}, {});
}

void MessageObject::slot_showInputContent(const QString& selectedText, const QString& id)
{
    emit signal_showInputContent(selectedText, id, false, {}, {});
}

void MessageObject::slot_showDynamicDetail(const QString& statusid, const QString& statusuid)
{
    DynamicDialog::instance()->enterPage(MomentsKey::detail(statusid, statusuid));
    emit signal_showDynamicDetail(statusid, statusuid);
}

void MessageObject::slot_saveImage(const QString& strSrc)
{
    DynamicDialog::instance()->savePicture(strSrc, false);
}

void MessageObject::slot_showShareTopic(const QString& topicId, const QString& topicName)
{
    emit signal_showShareTopic(topicId, topicName);
}

void MessageObject::slot_showShareService(const QString& link)
{
    // The link comes with another user's post: only a web address may reach the desktop.
    openExternalLink(link);
}

void MessageObject::slot_hideMaskWidget(int bshow)
{
    DynamicDialog::instance()->showMask(bshow != 0);
}

void MessageObject::slot_showTreatMenu(const QString& /*unused*/)
{
    DynamicDialog::instance()->showReportMenu();
}

void MessageObject::slot_getFocus()
{
    DynamicDialog::instance()->clearFocus();
}

void MessageObject::slot_refreashPage()
{
    DynamicDialog::instance()->showRefreshMenu();
}

void MessageObject::slot_showVedio(const QString& id, const QString& path, const QString& rotate)
{
    DynamicDialog::instance()->playVideo(id, path, rotate);
}

void MessageObject::slot_downloadVedioPhoto(const QString& vediopid, const QString& vediopName)
{
    DynamicDialog::instance()->downloadVideoPhoto(vediopid, vediopName);
}

void MessageObject::slot_showPersonInfo(const QString& uid)
{
    DynamicDialog::instance()->showPersonInfoLater(uid);
}

void MessageObject::slot_hidePersonInfo(const QString& uid)
{
    DynamicDialog::instance()->hidePersonInfo(uid);
}

void MessageObject::slot_showVotePage()
{
    DynamicDialog::instance()->showVotePage();
}

void MessageObject::slot_showVoteMenu(const QString& id, const QString& voteId, const QString& voteName,
                                      const QString& voteDes, const QString& strVoteUid,
                                      const QString& strVoteShareMode)
{
    DynamicDialog::instance()->showVoteMenu(id, voteId, voteName, voteDes, strVoteUid, strVoteShareMode);
}

void MessageObject::slot_showVoteDetail(const QString& voteId, const QString& voteName, const QString& /*voteDes*/)
{
    MurmelEventProcess::showVoteDetail(voteId, voteName);
}

void MessageObject::slot_showVedioMenu(const QString& vedioId)
{
    DynamicDialog::instance()->showVideoMenu(vedioId);
}

void MessageObject::slot_showNoContent()
{
    DynamicDialog::instance()->showNoContentInfo();
}

void MessageObject::slot_downImage(const QString& strPath)
{
    DynamicDialog::instance()->downloadBigPicture(strPath);
}

void MessageObject::slot_showShareLink(const QString& strLink)
{
    if (!strLink.isEmpty())
        openExternalLink(strLink);
}

#include "moc_MessageObject.cpp"
