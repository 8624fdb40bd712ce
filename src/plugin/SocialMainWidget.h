// The plug-in's one social window: its own title area, the tabs and tools of the page in front, and the stack
// that holds the moments page and the forum page. The host's commands enter the social features here.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class DynamicDialog;
class ForumDialog;
class QLabel;
class ServiceCardData;
class SysUIData;
class VoteShareData;

namespace Ui {
class SocialMainWidget;
}

/// The window never moves, resizes, minimises or closes itself: its title buttons ask the host, which reports
/// size changes back. Each page is created on its first show and kept.
class SocialMainWidget : public QWidget
{
    Q_OBJECT

public:
    enum Mode { MomentsMode = 0, ForumMode = 2 };
    /// The page kinds of the unread commands.
    enum UnreadKind { MomentsUnread = 0, ForumUnread = 1 };
    /// What the attachment of showPage() holds; a topic names no record.
    enum AttachmentKind { ServiceCardAttachment = 0, VoteAttachment = 1, LinkAttachment = 2, TopicTarget = 3 };

    static SocialMainWidget* instance();
    ~SocialMainWidget() override;

    // The host's commands (SocialMainWidgetCommands.cpp)

    /// The attachment is empty or holds the address of a host record of the kind given.
    void showPage(int mode, int kind, const QString& id, bool maximized, const QByteArray& attachment);
    void setUnreadCount(bool hideAll, int count, int kind, const QString& senderPhoto);
    void showTopicList(bool maximized);
    /// The card stays the host's; it is copied at once.
    void shareServiceCard(ServiceCardData* card);
    void enableVoteButton();
    void refreshMsgAlert();
    void showUnreadMark(int kind);
    /// The vote stays the host's; it is copied at once.
    void addVote(VoteShareData* vote);

    // Kept for the host, though nothing calls them
    void setMsgAlertVisible(bool show);
    void setMaximizedState(bool maximized);
    void showForumTopicList();
    void updateNoticeButton();
    bool isForumMode() const { return m_mode == ForumMode; }

public slots:
    void slot_notifyWindowsSize();
    void slot_showMinimized();
    void slot_close();
    void slot_showMaximized();
    void slot_skinChangeWidgetShow();
    void slot_showDynamicWidget();
    void slot_showForumWidget(bool bLoadAll);
    void slot_showForumWidget();
    void slot_showPublishWidget(const QString& strTopicId);
    void slot_showPublishWidget();
    void slot_showNoticePage();
    void slot_showSquare();
    void slot_showMyDynamic();
    void slot_setBtnWidgetShow(bool bShow);
    void slot_back();
    void slot_refresh();
    void slot_showSetBlackListWidget(const QString& strId, const QString& strTopicalId);
    void slot_showSetStickWidget(const QString& strId, const QString& strTopicalId);
    void slot_showPushForumDynamicWidget(const QString& strTopicalId);
    void slot_msgAlertShowNoticePage();
    void slot_refreshForum();
    void slot_SkinChange(const SysUIData& skindata);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    SocialMainWidget();

    // SocialMainWidget.cpp
    void initConnect();
    void initStyle();
    void styleTabs(const QString& themeColor);
    void addPage(QWidget* page);
    /// The strip of the page in front, whichever way it came there: its tab and tools (the moments' square, or the
    /// forum's refresh, which acts on the forum alone), or the back bar while that page shows a detail view.
    void followPageInFront();
    void updateMaxButton();

    // SocialMainWidgetCommands.cpp
    enum NoticeRule { RuleAfterEither, RuleInForumOnly };
    /// Acts on the page of the current mode, then applies the notice-button rule.
    void routeToPage(const std::function<void(ForumDialog*)>& inForum,
                     const std::function<void(DynamicDialog*)>& inMoments, NoticeRule rule = RuleAfterEither);
    void showMomentsPage(int kind, const QString& id, bool maximized, const QByteArray& attachment);
    void showForumPage(int kind, const QString& id, const QByteArray& attachment);

    // SocialMainWidgetBadges.cpp
    void updateUnreadBadges(int count, const QString& senderPhoto);
    void placeUnreadDot();
    /// Moves the bubble to a point given in the tool strip's coordinates.
    void placeBubble(const QPoint& inTools);
    void placeBubbleUnderButton();
    /// Keeps the dot and the bubble on the notice button whenever the window's size moves the button.
    void followNoticeButton();
    void watchNoticeButton();
    /// Shows the bubble while the tab strip is on screen with its dot.
    void applyBubbleRule();
    bool isDotShown() const;

    std::unique_ptr<Ui::SocialMainWidget> m_ui;
    bool m_maximized = false;
    QLabel* m_unreadDot = nullptr;
    QString m_dotStyle;
    DynamicDialog* m_dynamicDialog = nullptr;
    ForumDialog* m_forumDialog = nullptr;
    /// Forum until a page is shown, so that early commands take the forum branch, which does nothing yet.
    int m_mode = ForumMode;
    /// Whether each page shows a detail view, as it said last, also while it lay behind the other.
    bool m_momentsShowsDetail = false;
    bool m_forumShowsDetail = false;
};
