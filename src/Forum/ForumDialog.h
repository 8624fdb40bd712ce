// The forum page of the social window: the web view, the board panel beside it, and the overlays for writing
// and moderating.
#pragma once

#include "data/TopicData.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class ForumControlBtn;
class ForumControlPanel;
class ForumCreateWidget;
class ForumSetWidget;
class ForumWebView;
class LinkShareData;
class PersonCardHover;
class ServiceCardData;
class SysUIData;
class VoteShareData;

namespace Ui {
class ForumDialog;
}

/// Whatever needs the server tells the user when the client is offline, and then changes nothing.
class ForumDialog : public QWidget
{
    Q_OBJECT

public:
    enum ToastIcon { FailureIcon = 0, SuccessIcon = 1 };

    /// The first call waits for the web page. A call made meanwhile gets the same page, whose web view hears of
    /// what it was told once it has loaded.
    static ForumDialog* instance();
    ~ForumDialog() override;

    // Skin, notices and the person card (ForumDialog.cpp)

    void changeSkin(const SysUIData& skin);
    QString getUniteColor() const { return m_themeColor; }
    QString getUniteBtnColor() const { return m_buttonHoverColor; }
    QString getUniteNameColor() const { return m_pageSkinColor; }

    /// A notice that closes by itself. The icon type is a ToastIcon.
    void showToast(const QString& text, int iconType);
    /// Does nothing: the forum has no mark of its own.
    void showUnreadMark() {}

    /// Shows the user's card if the pointer still rests there half a second later.
    void schedulePersonInfo(const QString& uid);
    void hidePersonInfo(const QString& uid);

    // Views (ForumDialogViews.cpp)

    void showAllPage();
    void showMomentPage();
    void showEssencePage();
    void showNoticePage();
    void showTopicPage(const QString& topicId);
    void showMyPage();
    /// The view kind is a DynamicRequestData::DynamicReqType. The history is the caller's to keep.
    void showUserPageOf(const QString& id, int viewKind, const QString& extra);
    void showTopicList();
    void goBack();
    void refresh();

    /// Hides the header of the view that is left, and makes the key the controller's current page.
    void setCurrentPageKey(const QString& key);
    static void addPageHistory(const QString& key);
    /// Whether the list of all posts is in the web view, so that going back to it needs no request.
    void setLoadAll(bool loaded) { m_isAllLoaded = loaded; }

    // The composer and the moderation dialog (ForumDialogOverlays.cpp)

    /// Covers the parent with the composer. The board may be empty.
    void showCreateWidget(QWidget* parent, const QString& topicId);
    /// Asks the social window to show the composer.
    void showPushForumDynamicWidget(const QString& strTopicalId);
    // These do nothing until the composer has been shown.
    void setServiceCard(const ServiceCardData& card);
    void setVoteShare(const VoteShareData& vote);
    void setLinkShare(const LinkShareData& link);
    /// The record is copied at once.
    void addVote(const VoteShareData* vote);
    void enableVoteButton();
    void publishFinished(bool success);

    /// The forum goes behind the other page: what lies over the window for it, and every window that it opened,
    /// goes with it, to come back as it was.
    void putAwayOverlays();
    void bringBackOverlays();

    /// Covers the parent with the moderation dialog. The type is its mode: 0 blacklists, 1 sticks.
    void showForumSetWidget(QWidget* parent, const QString& strId, const QString& strTopicalId, int operateType);

    // The controller's results (ForumDialogResults.cpp)

    /// Without HTML it ends a load: the page shows its empty or failure text, unless it was going on after lastId.
    void appendMessage(const QString& html, const QString& id, bool success, const QString& lastId, bool blocked);
    /// Ends the loading of a post's detail whose post the services say is gone.
    void showPostGone();
    void prependMessage(const QString& html);
    void appendComment(const QString& elementPrefix, const QString& html, const QString& elementId, bool flag,
                       bool detail);
    void addCommentCount(const QString& id);
    void clearCommentContent(const QString& statusId);
    void closeCommentComment(const QString& id);
    void deleteCommentHtml(const QString& id);
    void deleteDynamicHtml(const QString& statusId);
    void updatePraise(bool praised, const QString& id, int count, const QString& html);
    void refreshPic(const QString& pictureId, const QString& url);
    void showDynamicDetailBtn(const QString& statusId, bool shown);
    void showMoreCommentBtn(const QString& statusId, bool shown);
    void showCommentInput(const QString& id, bool shown);
    void essenseFinished(bool success, const QString& statusId, int operateType);
    void stickFinished(bool success, int operateType, const QString& statusId);
    void blackListFinished(bool success);
    void topicListFinished(bool success, const QString& classId, const QList<TopicData>& boards);

public slots:
    void slot_showBlackListWidget(const QString& strId, const QString& strTopicalId);
    void slot_showStickWidget(const QString& strId, const QString& strTopicalId);
    void slot_addBlackList(const QString& strStatusId, int iDayCount);
    void slot_stick(const QString& strStausId, int bIsStick, const QString& strTopicId, int iStickDayCount);
    /// Puts the text in the web view's place, until the next change of view.
    void slot_topicPageShowFail(const QString& strInfo);
    void slot_ControlPanelShow(bool bShow);
    void slot_ControlPanelSizeChange();
    void slot_setBtnWidgetShow(bool bShow, const QString& strCurrentPage);

signals:
    /// True asks for the bar with back and refresh, false for the tabs.
    void signal_setBtnWidgetShow(bool bShow);
    void signal_showSetBlackListWidget(const QString& strId, const QString& strTopicalId);
    void signal_showSetStickWidget(const QString& strId, const QString& strTopicalId);
    void signal_showPushForumDynamicWidget(const QString& strTopicalId);
    void signal_showShareTopic(const QString& topicId, const QString& topicName);

protected:
    void showEvent(QShowEvent* event) override;

private:
    using ViewCall = std::function<void(ForumWebView* view)>;

    ForumDialog();

    void createWebView();
    void initConnect();
    void takeColors(const SysUIData& skin);
    void placeControlPanel();
    void markBoardRow();
    bool showList(const QString& key, const std::function<void()>& request);
    void restoreView(const QString& key);
    bool leaveFailurePage();
    static bool checkOffline();

    /// Calls the web view's operation now, or as soon as there is a web view.
    template <typename Operation, typename... Arguments>
    void callView(Operation operation, const Arguments&... arguments)
    {
        if (m_webView)
            std::invoke(operation, m_webView, arguments...);
        else
            m_earlyCalls.append([=](ForumWebView* view) { std::invoke(operation, view, arguments...); });
    }

    std::unique_ptr<Ui::ForumDialog> m_ui;
    ForumWebView* m_webView = nullptr; ///< Null while its constructor waits for the page.
    QList<ViewCall> m_earlyCalls;
    ForumControlPanel* m_controlPanel;
    ForumControlBtn* m_controlBtn;
    // These two belong to the widget that they cover.
    QPointer<ForumCreateWidget> m_createWidget;
    QPointer<ForumSetWidget> m_setWidget;
    QList<QPointer<QWidget>> m_putAway; ///< Besides the composer, which keeps its own draft.

    QList<TopicData> m_boards;
    bool m_isAllLoaded = false;

    QString m_themeColor;
    QString m_buttonHoverColor;
    QString m_pageSkinColor;

    PersonCardHover* m_personCard;
};
