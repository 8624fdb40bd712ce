// The forum page in a real web view, fed with fragments from the forum's own renderers.
#pragma once

#include "data/DynamicResponseData.h"
#include "feed/FeedDownloads.h"
#include "feed/RenderContext.h"
#include "feed/ScriptCall.h"

#include <QStringList>
#include <QWebPage>
#include <QWebView>

/// Stands in for the program's end of the page: keeps the two properties and notes what the page asks for.
class PageBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString strNewLine READ newLine)
    Q_PROPERTY(QString strAdminListLine READ adminList)

public:
    QString newLine() const { return html; }
    QString adminList() const { return admins; }
    /// The last call of the slot, as its name and arguments joined by "|".
    QString lastCall(const QString& slot) const;

    QString html;
    QString admins;
    QStringList calls;

public slots:
    void slot_sendComment(const QString& id, const QString& statusId, const QString& statusUid, const QString& replyUid,
                          const QString& replyNick, const QString& cmtId, const QString& commentHtml,
                          const QString& remove)
    {
        note({"slot_sendComment", id, statusId, statusUid, replyUid, replyNick, cmtId, commentHtml, remove});
    }
    void slot_showOperateMenu(const QString& id, const QString& topicalId, const QString& fromUserId,
                              const QString& isShowStick, const QString& isShowBoutique)
    {
        note({"slot_showOperateMenu", id, topicalId, fromUserId, isShowStick, isShowBoutique});
    }
    void slot_viewImage(const QString& path) { note({"slot_viewImage", path}); }
    void slot_showImageMenu(const QString& path, const QString& id) { note({"slot_showImageMenu", path, id}); }
    void slot_showTextMenu(const QString& selected, const QString& id) { note({"slot_showTextMenu", selected, id}); }
    void slot_showInputMenu(const QString& selected, const QString& id, const QString& content)
    {
        note({"slot_showInputMenu", selected, id, content});
    }
    void slot_refreashPage() { note({"slot_refreashPage"}); }
    void slot_selectEmotion(const QString& id) { note({"slot_selectEmotion", id}); }
    void slot_showNoContent() { note({"slot_showNoContent"}); }
    void slot_showCanNotCommentTip() { note({"slot_showCanNotCommentTip"}); }
    void slot_showDynamicDetail(const QString& statusId, const QString& statusUid, const QString& isStick)
    {
        note({"slot_showDynamicDetail", statusId, statusUid, isStick});
    }

private:
    void note(const QStringList& call) { calls << call.join('|'); }
};

/// Keeps what the page's scripts report, so that an error in them shows.
class ScriptPage : public QWebPage
{
public:
    QStringList messages;

protected:
    void javaScriptConsoleMessage(const QString& message, int line, const QString& source) override;
};

/// Fills the forum's templates as its controller does, for the signed-in user "10001".
class Renderer
{
public:
    Renderer();

    QString post(const DynamicResponseData& post, bool moderated = false, bool detail = false);
    QString comment(const DynamicResponseData& comment, const QString& statusId);
    QString notice(const DynamicResponseData& notice);

private:
    FeedDownloads m_downloads;
    RenderContext m_context;
};

/// The shipped forum page, loaded and given its bridge.
class ForumPage
{
public:
    ForumPage();
    ~ForumPage();

    /// False when the page did not load.
    bool load(QSize size);

    QWebView& view() { return *m_view; }
    QWebFrame* frame() const;
    ScriptPage& scripts() { return *m_page; }

    QVariant js(const QString& script) const;
    template <typename... Arguments>
    QVariant call(const char* function, const Arguments&... arguments) const
    {
        return js(scriptCall(function, arguments...));
    }

    /// The program's two ways of putting a fragment in; detail when the comments are for a post's detail.
    void append(const QString& html, const QString& id);
    void appendComment(const QString& statusId, const QString& html, const QString& elementId, bool detail = false);

    PageBridge bridge;
    Renderer render;

private:
    QWebView* m_view;
    ScriptPage* m_page;
};

DynamicResponseData boardPost(const QString& statusId);
DynamicResponseData commentBy(const QString& commentId, const QString& uid, const QString& nick);
QString userFile(const QString& relativePath);
