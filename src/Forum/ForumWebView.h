// The web view of the forum page: opens its views, puts results into the page, and does what the page asks for.
#pragma once

#include "Forum/ForumScript.h"
#include "Forum/MsgObject.h"

#include <QEventLoop>
#include <QHash>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <memory>

class FriendSelect;
class QAction;
class SysUIData;
class VcardInfo;
class VideoLauncher;
struct ForumPageMenus;

namespace Ui {
class ForumWebView;
}

/// Each group of operations is implemented in the source file named beside it. A page function is called only
/// through call(), which quotes every argument.
class ForumWebView : public QWidget
{
    Q_OBJECT

public:
    // The frame: loading, notices and links (ForumWebView.cpp)

    /// Returns when the page has loaded or failed to.
    explicit ForumWebView(QWidget* parent = nullptr);
    ~ForumWebView() override;

    void loadPage();
    bool isPageLoaded() const { return m_pageLoaded; }
    /// The width of the page's vertical scroll bar while it shows, else 0.
    int scrollBarWidth() const;
    /// True when the client is offline, after telling the user so.
    static bool checkOffline();
    void showWarnDialog(const QString& text);
    /// Passes the forum dialog's colours, which it has taken from the skin, to the page.
    void changeSkin(const SysUIData& skin);
    MsgObject& bridge() { return m_bridge; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Views (ForumWebViewNavigation.cpp)

    void initPage();
    void refreshPage();
    void refreshCurrentPage();
    /// The kind 0 opens a user's page with its header; any other only lists posts under the id.
    void showUserPage(const QString& uid, int kind, const QString& nick);
    void showTopicList() {}
    void clearUidContent(const QString& spaceId);
    void restorePage(const QString& id, int kind, const QString& name);
    void restoreDetailPage(const QString& key);
    void restoreFeedPage();
    void restoreNoticePage();
    void hideHeader();
    void hideTopicalHeader();
    /// The forum's boards have arrived, or could not: a board asked for before them opens now.
    void boardsArrived(bool success);

    // Results (ForumWebViewResults.cpp)

    /// Without HTML it ends a load. lastId is the paging id of the request, empty for a first batch.
    void appendMessage(const QString& html, const QString& postId, bool success, const QString& lastId, bool noAccess);
    /// Ends the load of a post's detail whose post is gone.
    void showPostGone();
    void prependMessage(const QString& html);
    void appendComment(const QString& statusId, const QString& html, const QString& elementId, bool flag, bool detail);
    void addCommentCount(const QString& statusId);
    void closeCommentComment(const QString& id);
    void clearCommentContent(const QString& statusId);
    void deleteCommentHtml(const QString& commentId);
    void deleteDynamicHtml(const QString& statusId);
    void showCommentInput(const QString& statusId, bool show);
    void showDynamicDetailBtn(const QString& statusId, bool show);
    void showMoreCommentBtn(const QString& statusId, bool show);
    void updatePraise(bool praised, const QString& statusId, int count, const QString& html);
    void refreshPic(const QString& pictureId, const QString& fileUrl);
    /// The picture of a card, or the preview of a video, has arrived.
    void updatePhoto(const QString& path);
    /// A board's picture has arrived: its header shows it if it is in front.
    void updateBoardPicture(const QString& boardId, const QString& path);
    void updateVedioImg(const QString& fileId, const QString& path);
    void setEssenseResult(bool success, const QString& statusId, int kind);
    void setTopResult(bool success, int kind, const QString& statusId);

    // Menus (ForumWebViewMenus.cpp)

    /// The pictures of posts that the page shows, in page order, for the image viewer.
    static QStringList getPicListFromHtml(const QString& html);

public slots:
    // The frame
    void slot_loadFinished(bool isFinished);
    void slot_openLink(const QUrl& url);
    void slot_freshInterface();
    void slot_getFocus();

    // Views
    void slot_beginShowDynamicDetail(const QString& statusid, const QString& statusuid,
                                     const QString& strIsStick = QStringLiteral("0"), int count = 0);
    void slot_showDynamicDetail(const QString& statusid, const QString& statusuid,
                                const QString& strIsStick = QStringLiteral("0"), int count = 0);
    void slot_beginShowFriendDynamic(const QString& uid, const QString& nick);
    void slot_showFriendDynamic(const QString& uid, const QString& nick);
    void slot_beginShowTopicalDetail(const QString& strTopicalId);
    void slot_showTopicalDetail(const QString& strTopicalId);
    void slot_scrollToBottom(bool bBottom);

    // Results
    void slot_showNoContent();
    void slot_updateFriendInfo(const QString& jid, const VcardInfo& info);
    void slot_updateFrdHead(const QString& jid, const QString& path);

    // Actions (ForumWebViewActions.cpp)
    void slot_praise(const QString& id, const QString& statusId, const QString& uid, const QString& nick);
    void slot_getCommentContent(const QString& id, const QString& statusId, const QString& dynamicOwnerUid,
                                const QString& count);
    void slot_sendComment(const QString& id, const QString& statusId, const QString& statusUid,
                          const QString& bereplyuid, const QString& bereplynick, const QString& cmtid,
                          const QString& commentHtml, const QString& strRemove);
    void slot_deleteComment(const QString& id, const QString& statusId, const QString& statusUid, const QString& cmtId,
                            const QString& xlength, const QString& ylength);
    void slot_deleteDynamic(const QString& statusId);
    void slot_selectEmotion(const QString& statusId = {});
    void slot_sendEmotion(const QString& id, const QString& sel_index, const QString& sel_file);
    void slot_selectFriend(const QString& id);
    void slot_appendMetionFriend(const QString& id, const QMap<QString, QString>& friends);
    void slot_clearFriendSelect();
    void slot_showVedio(const QString& id, const QString& path, const QString& rotate);
    void slot_PlayAudioError();
    void slot_showVcard(const QString& uid);
    void slot_showChatDialog(const QString& uid);
    void slot_showVoteDetail(const QString& voteId, const QString& voteName, const QString& voteDes);
    void slot_showShareLink(const QString& strLink);
    void slot_showShareService(const QString& link);
    void slot_showPushForumDynamicWidget(const QString& strTopicalId);
    void slot_showCanNotCommentTip();

    // Menus
    void slot_showOperateMenu(const QString& id, const QString& topicalId, const QString& fromUserId,
                              const QString& isShowStick, const QString& isShowBoutique);
    void slot_showImageMenu(const QString& picPath, const QString& dynamicId);
    void slot_showTextMenu(const QString& selectedText, const QString& id);
    void slot_showInputMenu(const QString& selectedText, const QString& id, const QString& content);
    void slot_showVedioMenu(const QString& vedioId);
    void slot_viewImage(const QString& strPicPath);
    void slot_operateMenuClick(QAction* action);
    void slot_picMenuClick(QAction* action);
    void slot_textMenuClick(QAction* action);
    void slot_inputMenuClick(QAction* action);
    void slot_refreashMenuClick(QAction* action);
    void slot_reportMenuClick(QAction*) {}
    void slot_voteMenuClick(QAction*) {}
    void slot_vedioMenuClick(QAction*) {}

signals:
    void signal_showSetBlacListWidget(const QString& strId, const QString& strTopicalId);
    void signal_showSetStickWidget(const QString& strId, const QString& strTopicalId);
    /// A user's page, a board or a post's detail has come to the front, under this page key.
    void signal_setBtnWidgetShow(bool bShow, const QString& strCurrentId);
    void signal_listWidgetSizeChanged();
    void signal_topicPageShowFail(const QString& strInfo);
    /// The page's "about me" control: the dialog opens the notices.
    void signal_showNoticePage();
    /// A post's topic card: the topic lives in the moments, which the social window opens.
    void signal_showShareTopic(const QString& topicId, const QString& topicName);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initStyle();
    void initMenus();
    void initConnections();

    /// Runs the page function with its arguments quoted, if the page has loaded.
    template <typename... Arguments>
    QVariant call(const char* function, const Arguments&... arguments);
    QVariant evaluate(const QString& script);
    void hideHeaders();
    void scrollToTop();
    /// Pages on in the list shown again unless it had ended.
    void resumePaging();
    /// On the way back to a view whose list has not reached the page: its first batch came while another view was in
    /// front, and the list is asked for again, as refresh does; or it is still on its way, and the loading mark shows
    /// again. False when the page holds what came of the list.
    bool awaitListNotHere();
    void hideNoticesComposer();
    /// Says that the list in front could not be fetched, and keeps that for the way back to it.
    void showFailure(const QString& text);
    /// The way back to a list whose first batch failed says so again: a list that was shown meanwhile hid it.
    /// False when it did not fail.
    bool showFailureAgain();
    void showUserHeader(const QString& uid, const QString& nick, bool fromHistory);
    /// The texts of a board's header, and its id, in the order that the page takes them.
    QStringList boardHeader(const QString& id, const QString& name);
    void showBoardHeader(const QStringList& header);
    /// The page has one header for all boards, so each board that is shown writes its own administrators.
    void showBoardAdmins(const QString& boardId);
    void showMenuLeftOfCursor(QMenu* menu);
    void setClipboardText(const QString& text);

    std::unique_ptr<Ui::ForumWebView> m_ui;
    MsgObject m_bridge;
    std::unique_ptr<ForumPageMenus> m_menus;
    QEventLoop m_loadLoop;
    bool m_pageLoaded = false;
    bool m_isLoading = false;
    bool m_moreToLoad = false;
    /// The lists whose last batch came back empty, by page key, so that the way back knows whether to page on.
    QSet<QString> m_endedLists;
    /// The failure text of each list whose first batch failed, by page key.
    QHash<QString, QString> m_failedLists;

    // What the menu that was opened last acts on.
    QString m_picturePath;
    QString m_selectedText;
    QString m_selectAllId;
    QString m_operatePostId;
    QString m_operateBoardId;

    /// The board header that was shown last, as boardHeader() gave it.
    QStringList m_boardHeader;
    bool m_boardsKnown = false;
    QString m_awaitedBoard; ///< Asked for before the boards arrived.

    QPointer<FriendSelect> m_friendPicker;
    VideoLauncher* m_video;
};

/// A comment of only spaces, empty lines and line breaks is not sent.
bool isBlankComment(const QString& commentHtml);

template <typename... Arguments>
QVariant ForumWebView::call(const char* function, const Arguments&... arguments)
{
    return evaluate(forumScript(function, arguments...));
}
