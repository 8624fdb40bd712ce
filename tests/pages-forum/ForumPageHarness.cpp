/*
 * Drives the forum page in a web view and makes the records and HTML fragments that go into it. A
 * fragment travels from a record through Renderer, which fills a template, into the bridge's html;
 * a script call then tells the page to fetch it from there. What the page asks for in return
 * gathers in the bridge's calls, and what its scripts report gathers in ScriptPage. load() has to
 * succeed before any other script call, since it also hands the page its bridge.
 */
#include "ForumPageHarness.h"

#include "Forum/ForumValues.h"
#include "common/CommonFun.h"
#include "data/CUserInfo.h"
#include "feed/CommentValues.h"
#include "feed/HtmlTemplate.h"
#include "feed/NoticeValues.h"
#include "feed/PostValues.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QWebFrame>

#include <algorithm>

namespace {

const QString templates = QStringLiteral("Resources/Html/messageTemplate/");

} // namespace

QString PageBridge::lastCall(const QString& slot) const
{
    // The search runs from the newest call backwards. The whole first field is compared, so a slot
    // whose name merely begins with the wanted one does not match.
    const auto found = std::find_if(calls.crbegin(), calls.crend(),
                                    [&slot](const QString& call) { return call.section('|', 0, 0) == slot; });
    // The empty string for a slot never called lets a test compare with QString() to prove that
    // nothing was asked.
    return found == calls.crend() ? QString() : *found;
}

void ScriptPage::javaScriptConsoleMessage(const QString& message, int line, const QString& source)
{
    messages << QFileInfo(source).fileName() + ':' + QString::number(line) + ": " + message;
}

Renderer::Renderer()
    : m_downloads(forumOptions)
    , m_context{forumOptions, {.accent = "#33af56", .button = "#2c9a4b", .name = "#3b6fb6"}, m_downloads}
{
}

QString Renderer::post(const DynamicResponseData& post, bool moderated, bool detail)
{
    // Static, so each template is made on the first call and then shared by every Renderer.
    static const HtmlTemplate content(templates + "Forum_content.html");
    static const HtmlTemplate pictures(templates + "Forum_pic.html");
    TemplateValues values = postValues(post, post.getPraiseList(), TextForm::Shortened, pictures, m_context);
    const ForumPostSetting setting{.boardName = post.getTopicName(),
                                   .isOwn = post.getUid() == "10001",
                                   .isModerated = moderated,
                                   .isOnOwnPage = false,
                                   .isDetail = detail};
    addForumPostValues(values, post, setting);
    return content.fill(values).toString();
}

QString Renderer::comment(const DynamicResponseData& comment, const QString& statusId)
{
    static const HtmlTemplate markup(templates + "Forum_comment.html");
    // The element id is the post's id followed by the comment's: "s1" and "c1" give "s1c1", which
    // callers must also pass to appendComment(). The "7" is the uid that boardPost() gives its
    // poster.
    return markup.fill(commentValues(comment, statusId + comment.getCommentId(), statusId, "7", m_context)).toString();
}

QString Renderer::notice(const DynamicResponseData& notice)
{
    static const HtmlTemplate markup(templates + "Forum_notice.html");
    TemplateValues values = noticeValues(notice, m_context);
    addForumNoticeValues(values, notice, m_context);
    return markup.fill(values).toString();
}

ForumPage::ForumPage()
    : m_view(new QWebView)
    , m_page(new ScriptPage)
{
    // The page is made without a parent and the view does not take it over, hence the two deletes
    // in the destructor.
    m_view->setPage(m_page);
}

ForumPage::~ForumPage()
{
    delete m_view;
    delete m_page;
}

bool ForumPage::load(QSize size)
{
    m_view->resize(size);
    m_view->show();
    // The spy must exist before load() starts, or an early loadFinished would be missed.
    QSignalSpy loaded(m_view, &QWebView::loadFinished);
    m_view->load(QUrl::fromLocalFile(QFileInfo("index/forumIndex.html").absoluteFilePath()));
    if (!loaded.wait(10'000) || !loaded.first().first().toBool())
        return false;
    // The object belongs to the window of the loaded document, and another load would clear it, so
    // it is added after the load has finished.
    frame()->addToJavaScriptWindowObject("MsgObject", &bridge);
    return true;
}

QWebFrame* ForumPage::frame() const
{
    return m_view->page()->mainFrame();
}

QVariant ForumPage::js(const QString& script) const
{
    return frame()->evaluateJavaScript(script);
}

void ForumPage::append(const QString& html, const QString& id)
{
    // The page reads the fragment through the bridge's strNewLine property, so it must stand there
    // before the call is made.
    bridge.html = html;
    call("appendMessage", id);
}

void ForumPage::appendComment(const QString& statusId, const QString& html, const QString& elementId, bool detail)
{
    bridge.html = html;
    call("appendComment", statusId, false, elementId, detail);
}

DynamicResponseData boardPost(const QString& statusId)
{
    DynamicResponseData post;
    post.setStatusId(statusId);
    post.setUid("7");
    post.setNick("Tom");
    post.setContent("Hello board");
    post.setTitle("Title of " + statusId);
    post.setTopics("12");
    post.setTopicName("Cycling");
    post.setReadCount(42);
    post.setAudited(1);
    return post;
}

DynamicResponseData commentBy(const QString& commentId, const QString& uid, const QString& nick)
{
    DynamicResponseData comment;
    comment.setCommentId(commentId);
    comment.setUid(uid);
    comment.setNick(nick);
    comment.setComment("Agreed");
    // "0" marks an answer to the post itself; a reply to a comment carries that comment's id
    // instead.
    comment.setReplyCMTId("0");
    return comment;
}

QString userFile(const QString& relativePath)
{
    return CommonFun::userInfo()->getUserDataPath() + '/' + relativePath;
}
