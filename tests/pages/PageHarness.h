// The moments page in a real web view, with a bridge that records what the page asks of the program.
#pragma once

#include "feed/FeedDownloads.h"
#include "feed/FeedOptions.h"
#include "feed/HtmlTemplate.h"
#include "feed/RenderContext.h"
#include "feed/ScriptCall.h"

#include <QNetworkAccessManager>
#include <QStringList>
#include <QWebView>

#include <memory>
#include <optional>

class DynamicResponseData;

/// Stands in for the program's side of the bridge: every slot that the page may call notes its name and arguments.
class RecordingBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString strNewLine READ strNewLine)

public:
    QString html;
    QStringList calls;

    QString strNewLine() const { return html; }
    /// The calls of one slot, each as its arguments joined by "|".
    QStringList callsOf(const QString& slot) const;

public slots:
    void slot_showFriendDynamic(const QString& uid, const QString& nick) { note(__func__, {uid, nick}); }
    void slot_showVcard(const QString& uid) { note(__func__, {uid}); }
    void slot_showChatDialog(const QString& uid) { note(__func__, {uid}); }
    void slot_praise(const QString& id, const QString& statusId, const QString& uid, const QString& nick)
    {
        note(__func__, {id, statusId, uid, nick});
    }
    void slot_sendComment(const QString& id, const QString& statusId, const QString& statusUid,
                          const QString& bereplyuid, const QString& bereplynick, const QString& cmtid,
                          const QString& commentHtml, const QString& strRemove)
    {
        note(__func__, {id, statusId, statusUid, bereplyuid, bereplynick, cmtid, commentHtml, strRemove});
    }
    void slot_deleteComment(const QString& id, const QString& statusId, const QString& statusUid, const QString& cmtId,
                            const QString& xlength, const QString& ylength)
    {
        note(__func__, {id, statusId, statusUid, cmtId, xlength.isEmpty() ? "" : "x", ylength.isEmpty() ? "" : "y"});
    }
    void slot_deleteDynamic(const QString& statusId) { note(__func__, {statusId}); }
    void slot_selectEmotion(const QString& id) { note(__func__, {id}); }
    void slot_getCommentContent(const QString& id, const QString& statusId, const QString& owner, const QString& count)
    {
        note(__func__, {id, statusId, owner, count});
    }
    void slot_publish(const QString& content, bool bMoment, const QString& isShare)
    {
        note(__func__, {content, bMoment ? "true" : "false", isShare});
    }
    void slot_showNoticePage() { note(__func__, {}); }
    void slot_selectTopic(const QString& id) { note(__func__, {id}); }
    void slot_selectFriend(const QString& id) { note(__func__, {id}); }
    void slot_selectImage() { note(__func__, {}); }
    void slot_scrollToBottom(bool bottom) { note(__func__, {bottom ? "true" : "false"}); }
    void slot_viewImage(const QString& path) { note(__func__, {path}); }
    void slot_inputOnPaste(const QString& id) { note(__func__, {id}); }
    void slot_showImageMenu(const QString& path, const QString& id) { note(__func__, {path, id}); }
    void slot_showTextMenu(const QString& text, const QString& id) { note(__func__, {text, id}); }
    void slot_showInputMenu(const QString& text, const QString& id, const QString& content)
    {
        note(__func__, {text, id, content});
    }
    void slot_showInputContent(const QString& text, const QString& id, bool topicShown, const QString& x,
                               const QString& y)
    {
        note(__func__, {text, id, topicShown ? "true" : "false", x.isEmpty() ? "" : "x", y.isEmpty() ? "" : "y"});
    }
    void slot_showDynamicDetail(const QString& statusId, const QString& statusUid)
    {
        note(__func__, {statusId, statusUid});
    }
    void slot_saveImage(const QString& src) { note(__func__, {src}); }
    void slot_showShareTopic(const QString& id, const QString& name) { note(__func__, {id, name}); }
    void slot_showShareService(const QString& link) { note(__func__, {link}); }
    void slot_hideMaskWidget(int shown) { note(__func__, {QString::number(shown)}); }
    void slot_showTreatMenu(const QString& id) { note(__func__, {id}); }
    void slot_getFocus() {}
    void slot_refreashPage() { note(__func__, {}); }
    void slot_showVedio(const QString& id, const QString& path, const QString& rotate)
    {
        note(__func__, {id, path, rotate});
    }
    void slot_downloadVedioPhoto(const QString& id, const QString& name) { note(__func__, {id, name}); }
    void slot_showPersonInfo(const QString&) {}
    void slot_hidePersonInfo(const QString&) {}
    void slot_showVotePage() { note(__func__, {}); }
    void slot_showVoteMenu(const QString& id, const QString& voteId, const QString& name, const QString& describe,
                           const QString& uid, const QString& shareMode)
    {
        note(__func__, {id, voteId, name, describe, uid, shareMode});
    }
    void slot_showVoteDetail(const QString& voteId, const QString& name, const QString& describe)
    {
        note(__func__, {voteId, name, describe});
    }
    void slot_showVedioMenu(const QString& id) { note(__func__, {id}); }
    void slot_showNoContent() { note(__func__, {}); }
    void slot_downImage(const QString& path) { note(__func__, {path}); }
    void slot_showShareLink(const QString& link) { note(__func__, {link}); }

private:
    void note(const char* slot, const QStringList& arguments);
};

/// Notes every address that the page asks for.
class RequestLog : public QNetworkAccessManager
{
public:
    QList<QUrl> requested;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data) override
    {
        requested.append(request.url());
        return QNetworkAccessManager::createRequest(operation, request, data);
    }
};

/// Keeps what the page's scripts complain of, so that a test can fail on a script error.
class ScriptErrors : public QWebPage
{
public:
    QStringList messages;

protected:
    void javaScriptConsoleMessage(const QString& message, int line, const QString& source) override
    {
        messages.append(QStringLiteral("%1:%2: %3").arg(QUrl(source).fileName()).arg(line).arg(message));
    }
};

/// The page, loaded and with its bridge, and the real renderers with the real templates.
class PageHarness
{
public:
    PageHarness();

    QWebView& view() { return m_view; }
    RecordingBridge& bridge() { return m_bridge; }
    RequestLog& requests() { return m_requests; }
    const QStringList& scriptErrors() const { return m_page.messages; }

    QVariant run(const QString& script);

    template <typename... Arguments>
    QVariant call(const char* function, const Arguments&... arguments)
    {
        return run(scriptCall(function, arguments...));
    }

    /// Hands over HTML as the program does, through the bridge's property, then calls the function.
    template <typename... Arguments>
    QVariant callWithHtml(const QString& html, const char* function, const Arguments&... arguments)
    {
        m_bridge.html = html;
        return call(function, arguments...);
    }

    QString post(const DynamicResponseData& post, bool whole = false);
    QString comment(const DynamicResponseData& comment, const QString& statusId, const QString& ownerUid);
    QString notice(const DynamicResponseData& notice);

    /// The text of the first element that the selector finds, or "none".
    QString textOf(const QString& selector);
    int count(const QString& selector);
    /// A click of the left button on the middle of the first element that the selector finds; false when none.
    bool click(const QString& selector, Qt::MouseButton button = Qt::LeftButton);
    /// The pointer over the middle of the first element that the selector finds, scrolled into view first; the
    /// point, or none when nothing matches.
    std::optional<QPoint> hover(const QString& selector);
    /// The computed value of a style property of the first element that the selector finds.
    QString computedStyle(const QString& selector, const QString& property);

    /// Writes a picture of the window when the environment names a folder for them.
    void snapshot(const QString& name);

private:
    RecordingBridge m_bridge;
    RequestLog m_requests;
    ScriptErrors m_page;
    QWebView m_view;
    FeedDownloads m_downloads;
    RenderContext m_context;
    HtmlTemplate m_content;
    HtmlTemplate m_comment;
    HtmlTemplate m_notice;
    HtmlTemplate m_pictures;
};

/// A page of its own for each test function: opened and set up before it, closed after it, when the script errors
/// that it left are handed back for the function to fail on.
class FreshPage
{
public:
    void open()
    {
        m_page = std::make_unique<PageHarness>();
        m_page->call("init");
    }

    QStringList close()
    {
        const QStringList errors = m_page->scriptErrors();
        m_page.reset();
        return errors;
    }

    PageHarness& operator*() { return *m_page; }

private:
    std::unique_ptr<PageHarness> m_page;
};
