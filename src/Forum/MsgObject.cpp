/*
 * Turns calls to its slots into signals, so that callers need not know who handles a click, a menu
 * or a comment. Most slots pass their arguments on unchanged and in the same order, without
 * checking them; with a direct connection the receivers have finished before the slot returns.
 * Pasting, saving a picture and the person info card are handled at once, without a signal, and a
 * few slots accept their call and do nothing. No state is kept between calls.
 */
#include "Forum/MsgObject.h"

#include "Forum/ForumDialog.h"
#include "dynamic/page/PageClipboard.h"
#include "dynamic/page/PictureSaving.h"

MsgObject::MsgObject(QObject* parent)
    : QObject(parent)
{
}

void MsgObject::slot_showFriendDynamic(const QString& uid, const QString& nick)
{
    emit signal_showFriendDynamic(uid, nick);
}

void MsgObject::slot_showVcard(const QString& uid)
{
    emit signal_showVcard(uid);
}

void MsgObject::slot_showChatDialog(const QString& uid)
{
    emit signal_showChatDialog(uid);
}

void MsgObject::slot_praise(const QString& id, const QString& statusId, const QString& uid, const QString& nick)
{
    emit signal_praise(id, statusId, uid, nick);
}

// All eight arguments are strings, so swapping two of them would still compile; slot, signal and
// receivers have to keep the same order.
void MsgObject::slot_sendComment(const QString& id, const QString& statusId, const QString& statusUid,
                                 const QString& bereplyuid, const QString& bereplynick, const QString& cmtid,
                                 const QString& commentHtml, const QString& strRemove)
{
    emit signal_sendComment(id, statusId, statusUid, bereplyuid, bereplynick, cmtid, commentHtml, strRemove);
}

// The two lengths stay strings here, as they do in slot_showInputContent; turning them into
// numbers, and dealing with text that is none, is left to the receiver.
void MsgObject::slot_deleteComment(const QString& id, const QString& statusId, const QString& statusUid,
                                   const QString& cmtId, const QString& xlength, const QString& ylength)
{
    emit signal_deleteComment(id, statusId, statusUid, cmtId, xlength, ylength);
}

void MsgObject::slot_deleteDynamic(const QString& statusId)
{
    emit signal_deleteDynamic(statusId);
}

void MsgObject::slot_selectEmotion(const QString& id)
{
    emit signal_selectEmotion(id);
}

void MsgObject::slot_getCommentContent(const QString& id, const QString& statusId, const QString& dynamicOwnerUid,
                                       const QString& count)
{
    emit signal_getCommentContent(id, statusId, dynamicOwnerUid, count);
}

// bMoment is a real bool while isShare travels as text, so a receiver has to compare the latter
// and cannot test it directly.
void MsgObject::slot_publish(const QString& content, bool bMoment, const QString& isShare)
{
    emit signal_publish(content, bMoment, isShare);
}

void MsgObject::slot_showNoticePage()
{
    emit signal_showNoticePage();
}

void MsgObject::slot_selectFriend(const QString& id)
{
    emit signal_selectFriend(id);
}

// False is forwarded too; ForumWebView::slot_scrollToBottom is the place that ignores it.
void MsgObject::slot_scrollToBottom(bool bBottom)
{
    emit signal_scrollToBottom(bBottom);
}

void MsgObject::slot_viewImage(const QString& picPath)
{
    emit signal_viewImage(picPath);
}

// The two isShow values are passed on as text and are not evaluated here, so they do not keep the
// signal from being sent.
void MsgObject::slot_showOperateMenu(const QString& id, const QString& topicalId, const QString& fromUserId,
                                     const QString& isShowStick, const QString& isShowBoutique)
{
    emit signal_showOperateMenu(id, topicalId, fromUserId, isShowStick, isShowBoutique);
}

void MsgObject::slot_showImageMenu(const QString& picPath, const QString& dynamicId)
{
    emit signal_showImageMenu(picPath, dynamicId);
}

void MsgObject::slot_showTextMenu(const QString& selectedText, const QString& id)
{
    emit signal_showTextMenu(selectedText, id);
}

void MsgObject::slot_showInputMenu(const QString& selectedText, const QString& id, const QString& content)
{
    emit signal_showInputMenu(selectedText, id, content);
}

void MsgObject::slot_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow,
                                      const QString& xlength, const QString& ylength)
{
    emit signal_showInputContent(selectedText, id, isTopicDivShow, xlength, ylength);
}

// Carries no comment count, unlike the methods of the web view that open a post, where 0 stands
// for the default number.
void MsgObject::slot_showDynamicDetail(const QString& statusid, const QString& statusuid, const QString& strIsStick)
{
    emit signal_showDynamicDetail(statusid, statusuid, strIsStick);
}

void MsgObject::slot_showShareTopic(const QString& topicId, const QString& topicName)
{
    emit signal_showShareTopic(topicId, topicName);
}

void MsgObject::slot_showShareService(const QString& link)
{
    emit signal_showShareService(link);
}

void MsgObject::slot_getFocus()
{
    emit signal_getFocus();
}

// Slot and signal have different names here: a connection has to be made to signal_freshInterface.
void MsgObject::slot_refreashPage()
{
    emit signal_freshInterface();
}

void MsgObject::slot_showVedio(const QString& id, const QString& path, const QString& rotate)
{
    emit signal_showVedio(id, path, rotate);
}

void MsgObject::slot_showVoteDetail(const QString& voteId, const QString& voteName, const QString& voteDes)
{
    emit signal_showVoteDetail(voteId, voteName, voteDes);
}

void MsgObject::slot_showVedioMenu(const QString& vedioId)
{
    emit signal_showVedioMenu(vedioId);
}

// The signal is spelled signal_showNoConent. A string-based connection with another spelling would
// compile and fail only at run time.
void MsgObject::slot_showNoContent()
{
    emit signal_showNoConent();
}

void MsgObject::slot_showShareLink(const QString& strLink)
{
    emit signal_showShareLink(strLink);
}

// Here too the signal's spelling differs from the slot's, and connections must use it as it
// stands.
void MsgObject::slot_showTopicalDetail(const QString& strTopicalId)
{
    emit signal_showTopicalDetal(strTopicalId);
}

void MsgObject::slot_showPushForumDynamicWidget(const QString& strTopicalId)
{
    emit signal_showPushForumDynamicWidget(strTopicalId);
}

void MsgObject::slot_showCanNotCommentTip()
{
    emit signal_showCanNotCommentTip();
}

// The id has no influence: the clean-up takes no argument and so cannot depend on the field pasted
// into.
void MsgObject::slot_inputOnPaste(const QString& /*id*/)
{
    keepPlainTextAndEmoticons();
}

void MsgObject::slot_saveImage(const QString& strSrc)
{
    savePictureAs(strSrc, false);
}

// Goes straight to the dialog, the same call ForumWebView makes when a click names the person
// whose page is already open.
void MsgObject::slot_showPersonInfo(const QString& uid)
{
    ForumDialog::instance()->schedulePersonInfo(uid);
}

// Counterpart of slot_showPersonInfo; it passes the uid along, so the dialog can tell whose card
// is meant.
void MsgObject::slot_hidePersonInfo(const QString& uid)
{
    ForumDialog::instance()->hidePersonInfo(uid);
}

// These slots have empty bodies: a call to them is accepted and has no effect, and no signal is
// sent. Their parameters are unnamed because nothing reads them, but the types remain part of the
// signature by which Qt finds a slot.
void MsgObject::slot_hideMaskWidget(int) {}
void MsgObject::slot_showTreatMenu(const QString&) {}
void MsgObject::slot_downloadVedioPhoto(const QString&, const QString&) {}
void MsgObject::slot_showVotePage() {}
void MsgObject::slot_showVoteMenu(const QString&, const QString&, const QString&, const QString&, const QString&,
                                  const QString&)
{
}
void MsgObject::slot_downImage(const QString&) {}

#include "moc_MsgObject.cpp"
