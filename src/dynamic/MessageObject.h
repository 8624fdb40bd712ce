// The object that the moments page's script calls as "messageObject", and through which it reads the HTML it is
// handed.
#pragma once

#include <QObject>

/// Most slots pass the call on as the signal of the same name; the others act on the page object themselves.
class MessageObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString strNewLine READ strNewLine)

public:
    using QObject::QObject;

    QString strNewLine() const { return m_newLine; }
    /// The next block of HTML that the page is to take.
    void setNewLine(const QString& html) { m_newLine = html; }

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
    void signal_selectTopic(const QString& id);
    void signal_selectFriend(const QString& id);
    void signal_selectImage();
    void signal_scrollToBottom(bool bBottom);
    void signal_showImageMenu(const QString& picPath, const QString& picId);
    void signal_showTextMenu(const QString& selectedText, const QString& id);
    void signal_showInputMenu(const QString& selectedText, const QString& id, const QString& content);
    void signal_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow,
                                 const QString& xlength, const QString& ylength);
    void signal_viewImage(const QString& strPicPath);
    void signal_inputTextChanged(const QString& strText);
    void signal_showDynamicDetail(const QString& statusid, const QString& statusuid);
    void signal_showShareTopic(const QString& id, const QString& name);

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
    void slot_publish(const QString& content, bool bMoment, const QString& isShare);
    void slot_publish(const QString& content, bool bMoment);
    void slot_showNoticePage();
    void slot_selectTopic(const QString& id);
    void slot_selectFriend(const QString& id);
    void slot_selectImage();
    void slot_scrollToBottom(bool bBottom);
    void slot_viewImage(const QString& picPath);
    void slot_inputOnPaste(const QString& id);
    void slot_showImageMenu(const QString& picPath, const QString& dynamicId);
    void slot_showTextMenu(const QString& selectedText, const QString& id);
    void slot_showInputMenu(const QString& selectedText, const QString& id, const QString& content);
    void slot_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow,
                               const QString& xlength, const QString& ylength);
    void slot_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow,
                               const QString& xlength);
    void slot_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow);
    void slot_showInputContent(const QString& selectedText, const QString& id);
    void slot_showDynamicDetail(const QString& statusid, const QString& statusuid);
    void slot_saveImage(const QString& strSrc);
    void slot_showShareTopic(const QString& topicId, const QString& topicName);
    void slot_showShareService(const QString& link);
    void slot_hideMaskWidget(int bshow);
    void slot_showTreatMenu(const QString& unused);
    void slot_getFocus();
    void slot_refreashPage();
    void slot_showVedio(const QString& id, const QString& path, const QString& rotate);
    void slot_downloadVedioPhoto(const QString& vediopid, const QString& vediopName);
    void slot_showPersonInfo(const QString& uid);
    void slot_hidePersonInfo(const QString& uid);
    void slot_showVotePage();
    void slot_showVoteMenu(const QString& id, const QString& voteId, const QString& voteName, const QString& voteDes,
                           const QString& strVoteUid, const QString& strVoteShareMode);
    void slot_showVoteDetail(const QString& voteId, const QString& voteName, const QString& voteDes);
    void slot_showVedioMenu(const QString& vedioId);
    void slot_showNoContent();
    void slot_downImage(const QString& strPath);
    void slot_showShareLink(const QString& strLink);

private:
    QString m_newLine;
};
