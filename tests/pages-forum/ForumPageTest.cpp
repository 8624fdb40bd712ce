#include "Forum/ForumValues.h"
#include "feed/CommentValues.h"
#include "feed/FeedDownloads.h"
#include "feed/HtmlTemplate.h"
#include "feed/NoticeValues.h"
#include "feed/PostValues.h"
#include "support/FeedRecords.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

const QString templates = QStringLiteral("Resources/Html/messageTemplate/");

/// Stands in for the program's end of the page: keeps the two properties and writes down what the page asks for.
class PageBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString strNewLine READ newLine)
    Q_PROPERTY(QString strAdminListLine READ adminList)

public:
    QString newLine() const { return html; }
    QString adminList() const { return admins; }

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
    void slot_praise(const QString& id, const QString& statusId, const QString& uid, const QString& nick)
    {
        note({"slot_praise", id, statusId, uid, nick});
    }
    void slot_viewImage(const QString& path) { note({"slot_viewImage", path}); }
    void slot_showNoContent() { note({"slot_showNoContent"}); }
    void slot_showCanNotCommentTip() { note({"slot_showCanNotCommentTip"}); }
    void slot_showTopicalDetail(const QString& id) { note({"slot_showTopicalDetail", id}); }
    void slot_showDynamicDetail(const QString& statusId, const QString& statusUid, const QString& isStick)
    {
        note({"slot_showDynamicDetail", statusId, statusUid, isStick});
    }

private:
    void note(const QStringList& call) { calls << call.join('|'); }
};

/// Keeps what the page's scripts report, so that an error in them fails the test that caused it.
class ScriptPage : public QWebPage
{
public:
    QStringList messages;

protected:
    void javaScriptConsoleMessage(const QString& message, int line, const QString& source) override
    {
        messages << QFileInfo(source).fileName() + ':' + QString::number(line) + ": " + message;
    }
};

/// Fills the forum's templates as its controller does, for a signed-in user "10001" in the green skin.
struct Renderer
{
    Renderer()
        : downloads(forumOptions)
        , context{forumOptions, {.accent = "#33af56", .button = "#2c9a4b", .name = "#3b6fb6"}, downloads}
    {
    }

    QString post(const DynamicResponseData& post, bool moderated = false, bool detail = false)
    {
        static const HtmlTemplate content(templates + "Forum_content.html");
        static const HtmlTemplate pictures(templates + "Forum_pic.html");
        TemplateValues values = postValues(post, post.getPraiseList(), TextForm::Shortened, pictures, context);
        const ForumPostSetting setting{.boardName = post.getTopicName(),
                                       .isOwn = post.getUid() == "10001",
                                       .isModerated = moderated,
                                       .isOnOwnPage = false,
                                       .isDetail = detail};
        addForumPostValues(values, post, setting);
        return content.fill(values).toString();
    }

    QString comment(const DynamicResponseData& comment, const QString& statusId)
    {
        static const HtmlTemplate markup(templates + "Forum_comment.html");
        return markup.fill(commentValues(comment, statusId + comment.getCommentId(), statusId, "7", context))
            .toString();
    }

    QString notice(const DynamicResponseData& notice)
    {
        static const HtmlTemplate markup(templates + "Forum_notice.html");
        TemplateValues values = noticeValues(notice, context);
        addForumNoticeValues(values, notice, context);
        return markup.fill(values).toString();
    }

    FeedDownloads downloads;
    RenderContext context;
};

DynamicResponseData boardPost(const QString& statusId)
{
    DynamicResponseData post = makePost(statusId, "Hello board");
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
    comment.setReplyCMTId("0");
    return comment;
}

QString userFile(const QString& relativePath)
{
    return CommonFun::userInfo()->getUserDataPath() + '/' + relativePath;
}

} // namespace

class ForumPageTest : public QObject
{
    Q_OBJECT

    QWebView* m_view = nullptr;
    ScriptPage* m_page = nullptr;
    PageBridge m_bridge;
    Renderer* m_render = nullptr;

    QWebFrame* frame() const { return m_view->page()->mainFrame(); }

    QVariant js(const QString& script) const { return frame()->evaluateJavaScript(script); }

    /// A value as a script string literal.
    static QString quoted(const QString& text)
    {
        QString escaped = text;
        escaped.replace('\\', "\\\\").replace('\'', "\\'").replace('\n', "\\n").replace('\r', "\\r");
        return '\'' + escaped + '\'';
    }

    void append(const QString& html, const QString& id)
    {
        m_bridge.html = html;
        js("appendMessage(" + quoted(id) + ")");
    }

    void appendComment(const QString& statusId, const QString& html, const QString& elementId)
    {
        m_bridge.html = html;
        js("appendComment(" + quoted(statusId) + ",'0'," + quoted(elementId) + ",'0')");
    }

    /// How many posts of this id the area in front shows, and the whole page holds.
    int shownCopies(const QString& statusId) const
    {
        return js("Array.prototype.filter.call(document.querySelectorAll('.post'), (p) => p.offsetParent !== null"
                  " && p.dataset.statusId === "
                  + quoted(statusId) + ").length")
            .toInt();
    }

    /// Asked of the page, which lays itself out first.
    QPoint centreOf(const QString& selector) const
    {
        const QVariantMap box =
            js("(function () { const r = document.querySelector(" + quoted(selector)
               + ").getBoundingClientRect(); return {x: r.left + r.width / 2, y: r.top + r.height / 2};"
                 " })()")
                .toMap();
        return QPoint(box.value("x").toInt(), box.value("y").toInt());
    }

    bool isShown(const QString& selector) const
    {
        return js("document.querySelector(" + quoted(selector) + ").offsetWidth > 0").toBool();
    }

    void click(const QString& selector)
    {
        js("document.querySelector(" + quoted(selector) + ").scrollIntoView(false)");
        QTest::mouseClick(m_view, Qt::LeftButton, {}, centreOf(selector));
    }

    QString lastCall(const QString& slot) const
    {
        for (auto call = m_bridge.calls.crbegin(); call != m_bridge.calls.crend(); ++call) {
            if (call->startsWith(slot + '|') || *call == slot)
                return *call;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        introduceSelf();
        m_render = new Renderer;
        m_view = new QWebView;
        m_view->setPage(m_page = new ScriptPage);
        m_view->resize(760, 900);
        m_view->show();
        QSignalSpy loaded(m_view, &QWebView::loadFinished);
        m_view->load(QUrl::fromLocalFile(QFileInfo("index/forumIndex.html").absoluteFilePath()));
        QVERIFY(loaded.wait(10'000));
        QVERIFY(loaded.first().first().toBool());
        frame()->addToJavaScriptWindowObject("MsgObject", &m_bridge);
    }

    void init()
    {
        js("init()");
        js("setHeaderSpaceDisplay(0, '', '', '')");
        js("setTopicalHeaderSpaceDisplay(0, '', '', '', '', '')");
        m_bridge.calls.clear();
    }

    void cleanup()
    {
        const QStringList messages = std::exchange(m_page->messages, {});
        for (const QString& message : messages)
            qWarning().noquote() << message;
        QVERIFY(messages.isEmpty());
    }

    void cleanupTestCase()
    {
        delete m_view;
        delete m_render;
    }

    void aPostShownInAListIsNotShownTwiceAfterBack()
    {
        append(m_render->post(boardPost("s1")), "s1");
        append(m_render->post(boardPost("s2")), "s2");

        // Into the post's detail page and back, as the program does it.
        js("getScroll(); refreash(); showLoading('1'); appendSpace('s1&7')");
        append(m_render->post(boardPost("s1"), false, true), "s1");
        QCOMPARE(shownCopies("s1"), 1);
        QCOMPARE(shownCopies("s2"), 0);
        js("clearUidContent('s1&7'); refreash(); showMoments()");

        // The next batch overlaps what the list holds.
        append(m_render->post(boardPost("s2")), "s2");
        append(m_render->post(boardPost("s3")), "s3");
        for (const char* id : {"s1", "s2", "s3"})
            QCOMPARE(shownCopies(id), 1);
        QCOMPARE(js("document.querySelectorAll('.post').length").toInt(), 3);
    }

    void emptyAndFailedListsSayWhy()
    {
        js("showLoading('1')");
        QVERIFY(js("isLoadDynamic()").toBool());
        js("showLoading('0'); showInfo('1', 'Nothing here yet')");
        QVERIFY(!js("isLoadDynamic()").toBool());
        QCOMPARE(frame()->findFirstElement(".info-text").toPlainText(), QString("Nothing here yet"));
        QVERIFY(isShown(".info"));

        append(m_render->post(boardPost("s1")), "s1");
        QVERIFY(!isShown(".info"));

        js("appendSpace('u9')");
        QVERIFY(js("checkContentIsEmpty()").toBool());
        QCOMPARE(lastCall("slot_showNoContent"), QString("slot_showNoContent"));
    }

    void argumentsAreShownAsText_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("selector");

        QTest::newRow("user name") << "setHeaderSpaceDisplay('1', '', %1, '')"
                                   << "#userHeader .header-name";
        QTest::newRow("signature") << "setHeaderSpaceDisplay('1', '', 'Ann', %1)"
                                   << "#userHeader .header-signature";
        QTest::newRow("board name") << "setTopicalHeaderSpaceDisplay(1, %1, '3', '', '', '12')"
                                    << "#boardHeader .header-name";
        QTest::newRow("board description") << "setTopicalHeaderSpaceDisplay(1, 'B', '3', '', %1, '12')"
                                           << "#boardHeader .board-description";
        QTest::newRow("notice") << "showInfo('1', %1)"
                                << ".info-text";
        QTest::newRow("friend name") << "refreshFriendName('7', %1)"
                                     << ".post .name";
    }

    void argumentsAreShownAsText()
    {
        QFETCH(QString, call);
        QFETCH(QString, selector);
        append(m_render->post(boardPost("s1")), "s1");

        const QString hostile = "<img src=x onerror=\"window.hacked=1\">'\"\\&amp;";
        js(call.arg(quoted(hostile)));
        QCOMPARE(frame()->findFirstElement(selector).toPlainText(), hostile);
        QCOMPARE(js("document.querySelectorAll('img[src=x]').length").toInt(), 0);
    }

    void onlyLocalPicturesAndRealColoursAreTaken()
    {
        DynamicResponseData post = boardPost("s1");
        post.setPictureIds({"p1", "p2"});
        append(m_render->post(post), "s1");
        const QString tileStyle = "document.getElementById('p1').style.backgroundImage";
        const QString before = js(tileStyle).toString();

        js("refreshPic('p1', 'http://example.com/p1.jpg'); refreshPic('p1', 'javascript:alert(1)')");
        QCOMPARE(js(tileStyle).toString(), before);
        js("refreshHead('7', 'http://example.com/head.png')");
        QVERIFY(!js("document.querySelector('.post .avatar').src").toString().startsWith("http"));

        const QString nameColour = "getComputedStyle(document.querySelector('.post .name')).color";
        js("changSkin('#2d8cf0', '#1f6fc5', '#8e44ad')");
        QCOMPARE(js(nameColour).toString(), QString("rgb(142, 68, 173)"));
        js("changSkin('red;}body{display:none', '#000', '#000')");
        QCOMPARE(js(nameColour).toString(), QString("rgb(142, 68, 173)"));
        QVERIFY(js("getComputedStyle(document.body).display").toString() != "none");
        js("changSkin('#33af56', '#2c9a4b', '#3b6fb6')");
    }

    void emoticonsGoToTheInputTheyWereChosenFor()
    {
        append(m_render->post(boardPost("s1"), false, true), "s1");
        const QString face = CommonFun::toFileUrl(writeFile(userFile("face.png"), pngOfSize(20, 20)));

        js("addEmotion('PublishForum', '[smile]', " + quoted(face) + ")");
        QCOMPARE(js("document.querySelectorAll('img.emotion').length").toInt(), 0);

        js("addEmotion('comment_s10', '[smile]', " + quoted(face) + ")");
        QCOMPARE(js("document.querySelector('.post-box .comment-input img.emotion').id").toString(),
                 QString("[smile]"));
    }

    void commentsAndRepliesAreWrittenWithMouseAndKeys()
    {
        append(m_render->post(boardPost("s1")), "s1");
        click(".post .comment-button");
        click(".post-box .comment-input");
        QTest::keyClicks(m_view, "nice");
        click(".post-box .send");
        QCOMPARE(lastCall("slot_sendComment"), QString("slot_sendComment|s1|s1|7|7|Tom|0|nice|"));

        appendComment("s1", m_render->comment(commentBy("c1", "8", "Ann"), "s1"), "s1c1");
        click(".comment [data-action=reply]");
        QVERIFY(js("document.querySelector('.comment .reply-box') !== null").toBool());
        click(".comment .reply-box .comment-input");
        QTest::keyClicks(m_view, "yes");
        QTest::keyClick(m_view, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(lastCall("slot_sendComment"), QString("slot_sendComment|s1|s1|7|8|Ann|c1|yes|"));

        // The answer closes the box that the reply was written in.
        js("closeCommentComment('s1c1')");
        QVERIFY(js("document.querySelector('.comment .reply-box') === null").toBool());
    }

    void aPostWaitingForApprovalCannotBeCommented()
    {
        DynamicResponseData post = boardPost("s1");
        post.setUid("10001");
        post.setAudited(0);
        append(m_render->post(post), "s1");
        click(".post .comment-button");
        QCOMPARE(lastCall("slot_showCanNotCommentTip"), QString("slot_showCanNotCommentTip"));
        QVERIFY(!isShown(".post-box"));
    }

    void moderatorsAskForTheMenuByThePostsOperateId()
    {
        DynamicResponseData pinned = boardPost("s1");
        pinned.setStickDisplay(true);
        pinned.setEssense(true);
        append(m_render->post(pinned, true), "s1");
        append(m_render->post(boardPost("s2"), false), "s2");

        QVERIFY(isShown("#operate_s1"));
        QVERIFY(!isShown("#operate_s2"));
        click("#operate_s1");
        QCOMPARE(lastCall("slot_showOperateMenu"), QString("slot_showOperateMenu|operate_s1|12|7|1|1"));
    }

    void everyPictureOfAPostIsListedForTheViewer()
    {
        writeFile(userFile("dynamic/p1.jpg.256x256_100.jpg"), pngOfSize(80, 60));
        const QString p1 = writeFile(userFile("dynamic/p1.jpg"), pngOfSize(800, 600));
        const QString p2Thumbnail = writeFile(userFile("dynamic/p2.png.256x256_100.png"), pngOfSize(80, 60));
        DynamicResponseData post = boardPost("s1");
        post.setPictureIds({"p1", "p2.png", "p3"});
        post.setPictureRects({QSize(800, 600), QSize(800, 600), QSize(800, 600)});
        append(m_render->post(post), "s1");
        js("refreshPic('p2.png', " + quoted(CommonFun::toFileUrl(p2Thumbnail)) + ")");

        // What the viewer takes from the page: the marked pictures, in page order; the full picture where it is
        // on disk, else the thumbnail. A picture still loading has none yet.
        const QRegularExpression tag("<img[^>]+src\\s*=\\s*['\"]([^'\"]+)['\"][^>]*>");
        const auto listed = [&] {
            QStringList names;
            for (auto match = tag.globalMatch(frame()->toHtml()); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                if (found.captured(0).contains(QObject::tr("doubleclickorginalpic")))
                    names << QFileInfo(QUrl(found.captured(1)).path()).fileName();
            }
            return names;
        };
        QTRY_COMPARE(listed(), QStringList({"p1.jpg", "p2.png.256x256_100.png"}));

        click("#p1");
        QCOMPARE(lastCall("slot_viewImage"), "slot_viewImage|" + CommonFun::toFileUrl(p1));
    }

    void noticesOpenTheirPost()
    {
        js("refreash()");
        DynamicResponseData notice;
        notice.setStatusId("s1");
        notice.setStatusUid("7");
        notice.setNoticeId("n1");
        notice.setUid("8");
        notice.setNick("Ann");
        notice.setNoticeType("3");
        notice.setComment("Well said");
        notice.setContent("Hello board");
        append(m_render->notice(notice), noticeElementId(notice));
        QCOMPARE(frame()->findFirstElement(".notice .notice-comment").toPlainText(), QString("Well said"));

        click(".notice .notice-subject");
        QCOMPARE(lastCall("slot_showDynamicDetail"), QString("slot_showDynamicDetail|s1|7|0"));
    }
};

MURMEL_TEST_MAIN(ForumPageTest)
#include "ForumPageTest.moc"
