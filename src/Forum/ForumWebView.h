// The web view of the forum: opens its views, puts results into the page, and does what the page asks for.
#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <memory>

class SysUIData;
class VcardInfo;

/// Each group of operations is implemented in the source file named beside it.
class ForumWebView : public QWidget
{
    Q_OBJECT

public:
    /// Returns when the page has loaded or failed to.
    explicit ForumWebView(QWidget* parent = nullptr);
    ~ForumWebView() override;

    void loadPage();
    /// True when the client is offline, after telling the user so.
    static bool checkOffline();
    void showWarnDialog(const QString& text);
    /// Takes the colours from the forum dialog, which has read them from the skin.
    void changeSkin(const SysUIData& skin);

    void initPage();
    void refreshPage();
    void refreshCurrentPage();
    void showUserPage(const QString& uid, int kind, const QString& nick);
    void showTopicList() {}
    void clearUidContent(const QString& spaceId);
    void restorePage(const QString& id, int kind, const QString& name);
    void restoreDetailPage(const QString& key);
    void restoreFeedPage();
    void restoreNoticePage();
    void hideHeader();
    void hideTopicalHeader();

    /// Without HTML it ends a load. lastId is the paging id of the request, empty for a first batch.
    void appendMessage(const QString& html, const QString& postId, bool success, const QString& lastId, bool noAccess);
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
    void updatePhoto(const QString& fileName, const QString& fileUrl);
    void updateVedioImg(const QString& fileId, const QString& fileUrl);
    void setEssenseResult(bool success, const QString& statusId, int kind);
    void setTopResult(bool success, int kind, const QString& statusId);

public slots:
    void slot_showTopicalDetail(const QString& strTopicalId);

signals:
    void signal_showSetBlacListWidget(const QString& strId, const QString& strTopicalId);
    void signal_showSetStickWidget(const QString& strId, const QString& strTopicalId);
    /// A user's page, a board or a post's detail has come to the front, under this page key.
    void signal_setBtnWidgetShow(bool bShow, const QString& strCurrentId);
    void signal_listWidgetSizeChanged();
    void signal_topicPageShowFail(const QString& strInfo);
};
