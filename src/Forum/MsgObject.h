// The object through which the forum page's script reaches the program. Most slots pass the call on as the
// signal of the same name, which the web view handles.
#pragma once

#include <QObject>

class MsgObject : public QObject
{
    Q_OBJECT
    /// The HTML that the page function called next puts into the page.
    Q_PROPERTY(QString strNewLine READ getNewLine)
    /// The administrators of the board whose header is shown.
    Q_PROPERTY(QString strAdminListLine READ getAdminListLine)

public:
    explicit MsgObject(QObject* parent = nullptr);

    QString getNewLine() const { return m_newLine; }
    QString getAdminListLine() const { return m_adminListLine; }
    void setNewLine(const QString& html) { m_newLine = html; }
    void setAdminListLine(const QString& html) { m_adminListLine = html; }

public slots:
    void slot_showFriendDynamic(const QString& uid, const QString& nick);
    void slot_showVcard(const QString& uid);
    void slot_showChatDialog(const QString& uid);
    void slot_praise(const QString& id, const QString& statusId, const QString& uid, const QString& nick);
    void slot_sendComment(const QString& id, const QString& statusId, const QString& statusUid,
                          const QString& bereplyuid, const QString& bereplynick, const QString& cmtid,
                          const QString& commentHtml, const QString& strRemove);
    void slot_deleteComment(const QString& id, const QString& statusId, const QString& statusUid, const QString& cmtId,
                            const QString& xlength, const QString& ylength);
    void slot_deleteDynamic(const QString& statusId);
    void slot_selectEmotion(const QString& id);
    void slot_getCommentContent(const QString& id, const QString& statusId, const QString& dynamicOwnerUid,
                                const QString& count);
    void slot_publish(const QString& content, bool bMoment, const QString& isShare = {});
    void slot_showNoticePage();
    void slot_selectFriend(const QString& id);
    void slot_scrollToBottom(bool bBottom);
    void slot_viewImage(const QString& picPath);
    void slot_showOperateMenu(const QString& id, const QString& topicalId, const QString& fromUserId,
                              const QString& isShowStick, const QString& isShowBoutique);
    void slot_showImageMenu(const QString& picPath, const QString& dynamicId);
    void slot_showTextMenu(const QString& selectedText, const QString& id);
    void slot_showInputMenu(const QString& selectedText, const QString& id, const QString& content);
    void slot_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow = false,
                               const QString& xlength = {}, const QString& ylength = {});
    void slot_showDynamicDetail(const QString& statusid, const QString& statusuid, const QString& strIsStick);
    void slot_showShareTopic(const QString& topicId, const QString& topicName);
    void slot_showShareService(const QString& link);
    void slot_getFocus();
    void slot_refreashPage();
    void slot_showVedio(const QString& id, const QString& path, const QString& rotate);
    void slot_showVoteDetail(const QString& voteId, const QString& voteName, const QString& voteDes);
    void slot_showVedioMenu(const QString& vedioId);
    void slot_showNoContent();
    void slot_showShareLink(const QString& strLink);
    void slot_showTopicalDetail(const QString& strTopicalId);
    void slot_showPushForumDynamicWidget(const QString& strTopicalId);
    void slot_showCanNotCommentTip();

    /// Runs before the page's own paste, which then inserts what this leaves on the clipboard.
    void slot_inputOnPaste(const QString& id);
    void slot_saveImage(const QString& strSrc);
    void slot_showPersonInfo(const QString& uid);
    void slot_hidePersonInfo(const QString& uid);

    // The page may call these; they do nothing.
    void slot_hideMaskWidget(int bshow);
    void slot_showTreatMenu(const QString& text);
    void slot_downloadVedioPhoto(const QString& vediopid, const QString& vediopName);
    void slot_showVotePage();
    void slot_showVoteMenu(const QString& id, const QString& voteId, const QString& voteName, const QString& voteDes,
                           const QString& strVoteUid, const QString& strVoteShareMode);
    void slot_downImage(const QString& strPath);

signals:
    void signal_showFriendDynamic(const QString& uid, const QString& nick);
    void signal_showVcard(const QString& uid);
    void signal_showChatDialog(const QString& uid);
    void signal_praise(const QString& id, const QString& statusId, const QString& uid, const QString& nick);
    void signal_sendComment(const QString& id, const QString& statusId, const QString& statusUid,
                            const QString& bereplyuid, const QString& bereplynick, const QString& cmtid,
                            const QString& commentHtml, const QString& strRemove);
    void signal_deleteComment(const QString& id, const QString& statusId, const QString& statusUid,
                              const QString& cmtId, const QString& xlength, const QString& ylength);
    void signal_deleteDynamic(const QString& statusId);
    void signal_selectEmotion(const QString& id);
    void signal_getCommentContent(const QString& id, const QString& statusId, const QString& dynamicOwnerUid,
                                  const QString& count);
    void signal_publish(const QString& content, bool bMoment, const QString& shareType);
    void signal_showNoticePage();
    void signal_selectFriend(const QString& id);
    void signal_scrollToBottom(bool bBottom);
    void signal_showOperateMenu(const QString& id, const QString& topicalId, const QString& fromUserId,
                                const QString& isShowStick, const QString& isShowBoutique);
    void signal_showImageMenu(const QString& picPath, const QString& picId);
    void signal_showTextMenu(const QString& selectedText, const QString& id);
    void signal_showInputMenu(const QString& selectedText, const QString& id, const QString& content);
    void signal_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow,
                                 const QString& xlength, const QString& ylength);
    void signal_viewImage(const QString& strPicPath);
    /// Never emitted.
    void signal_inputTextChanged(const QString& strText);
    void signal_showDynamicDetail(const QString& statusid, const QString& statusuid, const QString& strIsStick);
    void signal_showShareTopic(const QString& id, const QString& name);
    void signal_showTopicalDetal(const QString& strTopicalId);
    void signal_showPushForumDynamicWidget(const QString& strTopicalId);
    void signal_showVoteDetail(const QString& voteId, const QString& voteName, const QString& voteDes);
    void signal_freshInterface();
    void signal_showShareService(const QString& strLink);
    void signal_showShareLink(const QString& strLink);
    void signal_showVedioMenu(const QString& vedioId);
    void signal_showVedio(const QString& id, const QString& path, const QString& rotate);
    void signal_showNoConent();
    void signal_getFocus();
    void signal_showCanNotCommentTip();

private:
    QString m_newLine;
    QString m_adminListLine;
};
