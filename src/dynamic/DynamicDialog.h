// The moments page: the web view that shows the feed, the native header and tabs around it, and its composer.
#pragma once

#include "common/Constants.h"
#include "data/LinkShareData.h"
#include "data/ServiceCardData.h"
#include "data/VoteShareData.h"
#include "feed/PendingCards.h"
#include "feed/ScriptCall.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class ComposerAttachments;
class CPushButtonIconEx;
class FeedWebView;
class FriendSelect;
class HttpResponseData;
class MessageObject;
class NewTopicSelect;
class PageMenus;
class PersonCardHover;
class QLabel;
class QListWidgetItem;
class QMenu;
class QTimer;
class SysUIData;
class TopicClassData;
class TopicData;
class VcardInfo;
class VideoLauncher;
struct MomentsView;
struct MomentsViewState;

namespace Ui {
class DynamicDialog;
}

/// Each group of operations is implemented in the source file named beside it.
class DynamicDialog : public QDialog
{
    Q_OBJECT

public:
    /// Whose posts showUserOrTopicPage() lists.
    enum PageMode { UserPage = 0, TopicPage = 2 };

    // The object, loading and notices (DynamicDialog.cpp)

    static DynamicDialog* instance();
    /// The page if it has been made, else null: for callers that must not make it.
    static DynamicDialog* existing();
    ~DynamicDialog() override;

    /// Returns when the page has loaded or failed to. The argument is not read.
    void loadPage(bool maximized = false);
    bool isLoaded() const;
    /// Both are false when the user has asked for another view while the page loaded.
    bool initPage();
    bool reloadPageContent();
    /// The object that the page's script reaches as "messageObject".
    MessageObject* bridge() const;
    /// True when the client is offline, after telling the user so.
    static bool checkOffline();
    /// The notice is always centred, whatever the two numbers.
    void showWarnDialog(const QString& text, int x, int y, bool success);
    void showNoAuthority(const QString& code);
    void blockPublishing();
    bool isRefreshSuppressed() const { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Styles and skin (DynamicDialogStyle.cpp)

    QString accentColor() const;
    QString hoverColor() const;
    /// The page's composer opened or closed. The native widgets around the web view are dimmed while it is open
    /// and the web view is in front.
    void showMask(bool show);

    // Navigation (DynamicDialogNavigation.cpp)

    QString pageKey() const { return m_pageKey; }
    /// Adds the key to the history that the back button walks.
    void pushPageKey(const QString& key);
    /// Makes the key the one in front and adds it to the history.
    void enterPage(const QString& key);
    void setInitPending(bool pending) { m_initPending = pending; }
    void showSquarePage();
    void showMomentsPage();
    void showNoticeList();
    void showMyPage();
    void showUserOrTopicPage(const QString& id, int mode, const QString& name);
    void openTopicList();
    void showTopicListPage();
    void refreshPage();
    void goBack();
    /// Back from a view with nothing before it leaves the moments this way: the window shows again the page that
    /// was in front when they came forward, or answers false when there was none, and back then opens the square.
    void setWayOut(std::function<bool()> wayOut) { m_wayOut = std::move(wayOut); }
    void refreshMsgAlert() {}

    // What the controller puts into the page (DynamicDialogResults.cpp)

    /// Without HTML it ends a load. lastId is the paging id of the request, empty for a first page.
    void appendMessage(const QString& html, const QString& id, bool success, const QString& lastId, bool noAccess);
    void prependMessage(const QString& html);
    void prependTopMessage(const QString& html);
    void appendNoticeFinished(bool finished);
    void appendComment(const QString& itemId, const QString& html, const QString& elementId, bool flag, bool detail);
    void addCommentCount(const QString& statusId);
    void closeCommentComment(const QString& id);
    void deleteCommentHtml(const QString& commentId);
    void deleteDynamicHtml(const QString& statusId);
    void showDynamicDetailBtn(const QString& statusId, bool show);
    void showMoreCommentBtn(const QString& statusId, bool show);
    void refreshPic(const QString& pictureId, const QString& url);
    void updatePhoto(const QString& fileName, const QString& url);
    void updateVedioImg(const QString& fileId, const QString& path);
    void updatePraise(bool praised, const QString& statusId, int count, const QString& html);
    void showSofa(const QString& text);
    void showNoContentInfo();
    /// Ends the load of a post in detail that the services answer is gone.
    void showPostGone();

    // The native header (DynamicDialogHeader.cpp)

    void showTopicHeader(const TopicData& topic);
    void updateTopicAvatar(const QString& topicId, const QString& path);

    // The native topic views (DynamicDialogHeader.cpp)

    void appendHotTopics(const QList<TopicData>& topics);
    void appendTopicClasses(const QList<TopicClassData>& classes);
    void appendTopicListById(bool ok, const QString& classId, const QList<TopicData>& topics, bool clear);
    void addLatestTopics(bool ok, const QList<TopicData>& topics);
    void appendSearchTopics(bool ok, const QList<TopicData>& topics);
    void setTopicListState(const QString& classId, bool empty);

    // The red dots on the tabs (DynamicDialogMarks.cpp)

    void showUnreadMark();
    void showSquareUnreadMark();

    // The composer and its cards (DynamicDialogPublish.cpp)

    void showPublishInput();
    void setServiceCard(const ServiceCardData& card);
    void setPendingVoteShare(const VoteShareData& vote);
    void setPendingLinkShare(const LinkShareData& link);
    void showPendingShare();
    void showVoteShareInput(const VoteShareData& vote);
    void showPublishResult(bool ok, int code);

    // The composer's pop-ups (DynamicDialogPopups.cpp)

    void closeComposerPopups();
    /// The page goes behind the forum: the mask and the draft's pop-ups go with it, to come back with it, and a
    /// picker closes.
    void putAwayPopups();
    void bringBackPopups();
    /// Where the page last reported the caret, in pixels from the web view's corner; empty once a pop-up used it.
    QString getInputPosX() const { return m_inputPosX; }
    QString getInputPosY() const { return m_inputPosY; }
    void setInputPosX(const QString& x) { m_inputPosX = x; }
    void setInputPosY(const QString& y) { m_inputPosY = y; }

    // Votes (DynamicDialogVotes.cpp)

    void showVotePage();
    /// Copies the vote, which stays the host's.
    void addVote(const VoteShareData* vote);
    void showVoteMenu(const QString& id, const QString& voteId, const QString& voteName, const QString& voteDes,
                      const QString& strVoteUid, const QString& strVoteShareMode);
    void checkVoteStatus(const QString& voteId);

    // Pictures and videos (DynamicDialogMedia.cpp)

    /// Fetches the full picture of a thumbnail of the page; false when there is none to fetch.
    bool downloadBigPicture(const QString& path);
    /// Saves the full picture behind the page's picture, fetched first when only its thumbnail is here.
    void savePicture(const QString& source, bool rememberFolder);
    void downloadVideoPhoto(const QString& id, const QString& name);
    void playVideo(const QString& id, const QString& path, const QString& rotate);
    static QStringList collectPagePictures(const QString& html);

    // Menus (DynamicDialogMenus.cpp)

    void showReportMenu();
    void showRefreshMenu();
    void showVideoMenu(const QString& itemId);
    /// Saves the post under the last menu as a favourite.
    void collectMenuItem();

    // Comments, praise, deletes and people (DynamicDialogActions.cpp)

    void showPersonInfoLater(const QString& uid);
    void hidePersonInfo(const QString& uid);

public slots:
    // Skin
    void slot_changSkin();
    void slot_SkinChange(const SysUIData& skin);

    // Navigation
    void slot_getSquareList();
    void slot_HotSortSquarelist();
    void slot_showMoments();
    void slot_showNoticePage();
    void slot_reloadNotice();
    void slot_clickMainHeadLabel();
    void slot_showFriendDynamic(const QString& uid, const QString& nick);
    void slot_showShareTopic(const QString& topicId, const QString& topicName);
    void slot_showDynamicDetail(const QString& statusid, const QString& statusuid, int count = 0);
    void slot_showIndexPage();
    void slot_scrollToBottom(bool bBottom);
    void slot_openLink(const QUrl& url);
    void slot_retryBtnClicked() {}

    // Topic views
    void slot_topicListViewClicked(const QString& topicId);
    void slot_getHotTopicDynamic(const QString& strId);
    void slot_topicClassClicked(QListWidgetItem* item);
    void slot_topicScrollChanged(int /*position*/) {}

    // Actions on posts, comments and people
    void slot_praise(const QString& id, const QString& statusId, const QString& uid, const QString& nick);
    void slot_sendComment(const QString& id, const QString& statusId, const QString& statusUid,
                          const QString& bereplyuid, const QString& bereplynick, const QString& cmtid,
                          const QString& commentHtml, const QString& strRemove);
    void slot_getCommentContent(const QString& id, const QString& statusId, const QString& dynamicOwnerUid,
                                const QString& count = {});
    void slot_deleteComment(const QString& id, const QString& statusId, const QString& statusUid, const QString& cmtId,
                            const QString& xlength, const QString& ylength);
    void slot_deleteDynamic(const QString& statusId);
    void slot_showVcard(const QString& uid);
    void slot_showChatDialog(const QString& uid);
    void slot_updateFrdHead(const QString& jid, const QString& path);
    void slot_updateFriendInfo(const QString& jid, const VcardInfo& info);

    // The composer
    void slot_publish(const QString& content, bool bMoment, const QString& shareType = {});
    void slot_shareTopic();
    void slot_hideDynamicScroll();
    void slot_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow,
                               const QString& xlength, const QString& ylength);
    void slot_inputTextChanged(const QString& /*strText*/) {}
    void slot_selectFriend(const QString& id = {});
    void slot_selectTopic(const QString& id, bool isHideSearchLine = false);
    void slot_selectImage();
    void slot_selectEmotion(const QString& statusId = {});
    void slot_sendEmotion(const QString& id, const QString& shortcut, const QString& file);
    void slot_appendMetionFriend(const QString& id, const QMap<QString, QString>& frdInfoMap);
    void slot_addTopicToInput(const QString& text, const QString& id);
    void slot_addTopicToInputWithCount(const QString& text, const QString& id, int typedLength);
    void slot_setPublishBtnEnable(bool isEnable);

    // Menus
    void slot_showImageMenu(const QString& picPath, const QString& dynamicId);
    void slot_showTextMenu(const QString& selectedText, const QString& id);
    void slot_showInputMenu(const QString& selectedText, const QString& id, const QString& content);
    void slot_viewImage(const QString& strPicPath);

    // Videos
    /// Offers to fetch the player, as a failed playback does.
    void slot_PlayAudioError();

signals:
    /// The friend picker closes itself on this one.
    void slot_webviewScroll();
    /// True asks the social window for its back and refresh bar, false for its tab bar.
    void signal_setBtnWidgetShow(bool show);
    /// The notices have come to the front, so their floating bubble can go.
    void signal_noticesShown();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void slot_getMomentTimer();                                             // DynamicDialogMarks.cpp
    void slot_timeout();                                                    // DynamicDialogPublish.cpp
    void slot_clearFriendSelect();                                          // DynamicDialogPopups.cpp
    void slot_clearNewTopicSelect();                                        // DynamicDialogPopups.cpp
    void slot_getVoteStatusFinished(int nStatus, const QString& strVoteId); // DynamicDialogVotes.cpp
    void slot_downSelfPic(const HttpResponseData& data);                    // DynamicDialogMedia.cpp
    void slot_refreashMenuClick();                                          // DynamicDialogMenus.cpp
    void slot_voteMenuClick(const QAction* action);                         // DynamicDialogMenus.cpp

private:
    enum class ShareKind { None, ServiceCard, Vote, Link };
    enum class VoteShareMode { Transmit, ShareToFriends };

    explicit DynamicDialog(QWidget* parent = nullptr);

    // DynamicDialog.cpp
    void initConnections();
    void connectBridge();
    FeedWebView* page() const;
    /// The page takes the HTML from the bridge, not from the call.
    template <typename... Arguments>
    void callWithHtml(const QString& html, const char* function, const Arguments&... arguments)
    {
        runWithHtml(html, scriptCall(function, arguments...));
    }
    void runWithHtml(const QString& html, const QString& script);

    // DynamicDialogStyle.cpp
    void initStyle();
    void applyFillerStyles(bool dimmed);
    void retranslateTexts();
    void placeMask();
    /// The mask over the native widgets above the web view, and the dimmed fillers beside it.
    void showMaskWidget(bool show);
    void checkTab(const CPushButtonIconEx* tab);
    void startLoadingAnimation();
    void stopLoadingAnimation();

    // DynamicDialogNavigation.cpp
    /// Loads the page if need be. False when the user has asked for another view during the wait.
    bool awaitPage();
    void beginNavigation();
    bool openMainList(const QString& key, const CPushButtonIconEx* tab);
    void openUserOrTopic(const QString& id, PageMode mode, const QString& name);
    void restoreView(const QString& key, const MomentsViewState& state);
    void restoreUserOrTopicPage(const QString& id, PageMode mode);
    /// Shows the main list of the key as it was left. False when the page no longer holds it.
    bool restoreMainList(const QString& key);
    /// Asks again for a main list that back cannot bring back as it was.
    void reopenMainList(const QString& key);
    /// The view in front has asked for the first batch of its list.
    void askedFirstBatch();
    /// On the way back to the view in front, whose list has not reached the page: its first batch came while another
    /// view was in front, and the list is asked for again; or it is still on its way, and shows as loading. False
    /// when the page holds what came of the list.
    bool awaitListNotHere();
    MomentsViewState viewState() const;
    void applyViewState(const MomentsViewState& state);

    // DynamicDialogHeader.cpp: the native widgets and the page's own header for each kind of view
    void showFeedFrame(bool backBar, QWidget* header = nullptr);
    void showNoticeFrame(bool backBar);
    void showOwnTitle();
    void showUserOrTopicFrame(const QString& id, int mode, const QString& name);
    void showUserFrame(const QString& uid, const QString& name);
    void showTopicFrame(const QString& topicId, const QString& name);
    void fillTopicHeader(const TopicData& topic, const QString& title, int lines);
    static QString topicAvatar(const TopicData& topic);

    // DynamicDialogResults.cpp
    QString emptyListText() const;
    QString failedListText() const;
    void showInfo(const QString& text);
    void showFailurePage();
    void hideLoading();
    /// Says again what a view said in place of items when it was left: the page hid it for the next view's load.
    void restoreEnd(const MomentsViewState& state);

    // DynamicDialogMarks.cpp
    void startMomentTimer();
    void showMark(QLabel*& mark, const QWidget* tab);

    // DynamicDialogPopups.cpp
    void closePickers();
    void activatePickers();
    void connectAttachments();
    void updateVoteButton();
    bool hasCaretPosition(const QString& inputId) const;
    /// The feed's web view is what the page shows, rather than the topic browser or the failure page.
    bool webViewShown() const;
    /// The web view is shown, and the page is in front.
    bool feedInFront() const;
    /// The composer is open, or a topic's inline input shows, in the web view in front.
    bool draftInSight() const;
    /// Shows the mask while the composer is open in the web view in front, and the draft's pop-ups while its input
    /// is in sight; puts them away otherwise.
    void updateComposerOverlays();
    void bringBackAttachments();
    /// Where the page's composer tool is on the screen, for a pop-up that opens as at a click on it.
    QPoint toolOnScreen(const QString& toolId);
    void placePicturePopup(QWidget* popup, const QPoint& pointer);
    void placeVoteCard(QWidget* card, const QPoint& pointer);
    /// The caret's place on the screen, which is then forgotten.
    QPoint takeCaretPosition();

    // DynamicDialogMenus.cpp
    void createMenus();

    std::unique_ptr<Ui::DynamicDialog> m_ui;
    MessageObject* m_bridge;
    PersonCardHover* m_personCard = nullptr;
    QWidget* m_mask = nullptr;
    bool m_composerOpen = false; ///< The page's composer panel is open.
    bool m_pageInFront = true;   ///< False while the forum is in front.
    bool m_showsNoAuthority = false;

    QString m_pageKey;
    QString m_mainListKey; ///< The view whose list the page's main list holds; empty when it holds none.
    QString m_topicClass = myTopicKey;
    QString m_detailStatusId;
    QString m_detailOwnerUid;
    int m_navigationCount = 0;
    bool m_moreMayFollow = false;
    QString m_endText; ///< What the list in front says in place of items; empty while it shows items or loads.
    bool m_initPending = false;
    std::function<bool()> m_wayOut;

    QTimer* m_momentTimer;
    QLabel* m_momentsMark = nullptr;
    QLabel* m_squareMark = nullptr;

    QTimer* m_repeatPostTimer;
    QString m_lastPost;
    bool m_publishedFromMoment = false; ///< The last post came from the composer "moment", not a topic page's input.
    bool m_blocked = false;
    bool m_skinApplied = false;
    ShareKind m_pendingShare = ShareKind::None;
    /// What the client handed over, until a square list shows it. A card of the same kind may wait here while the
    /// composer still shows, or the pencil brings back, an earlier one.
    PendingCards m_handedCards;
    /// What the composer was shown, which its post carries.
    PendingCards m_shownCards;

    QString m_inputPosX;
    QString m_inputPosY;
    QString m_caretInputId; ///< The input whose caret the page reported last.
    QPointer<FriendSelect> m_friendSelect;
    QPointer<NewTopicSelect> m_topicSelect;
    ComposerAttachments* m_attachments;
    QPoint m_votePointer; ///< Where the pointer was when it opened the client's vote page.
    VoteShareData m_menuVote;
    VoteShareMode m_voteShareMode = VoteShareMode::Transmit;

    PageMenus* m_menus = nullptr;
    /// The full pictures on their way, each asked for once however often it is wanted.
    QSet<QString> m_bigPicturesUnderWay;
    /// The full picture that is saved once it has arrived, and whether its folder is remembered.
    QString m_pictureToSave;
    bool m_rememberSaveFolder = false;
    QMenu* m_reportMenu = nullptr;
    QMenu* m_refreshMenu = nullptr;
    QMenu* m_voteMenu = nullptr;
    QMenu* m_videoMenu = nullptr;
    QAction* m_transmitVote = nullptr;
    QAction* m_shareVote = nullptr;
    QString m_contextItem; ///< The post under the last menu, perhaps with a prefix of the page's element ids.

    VideoLauncher* m_videos = nullptr;
};
