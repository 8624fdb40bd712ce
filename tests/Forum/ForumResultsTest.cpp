// What the forum tells the user when the services refuse or have already done what was asked: each service code
// through real requests to the stand-in services, seen on the real page and in its notices.
#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "Forum/ForumManager.h"
#include "Forum/ForumWebView.h"
#include "ForumPageScript.h"
#include "ForumRequests.h"
#include "ForumSignIn.h"
#include "dynamic/DynamicWarnDialog.h"
#include "support/FeedUrlKeys.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

using standin::Reply;
using namespace feedUrls;

namespace {

constexpr int patience = 30'000;
// A board whose posts the scripted services refuse to the signed-in user.
const QString blockedBoard = "203";

Reply code(int value)
{
    return Reply::json(QJsonObject{{"code", value}});
}

/// The posts that the page shows now, by status id, in page order.
QStringList postsShownNow()
{
    return js("Array.prototype.filter.call(document.querySelectorAll('.feed-view:not(.is-hidden) .post'),"
              "  (p) => p.getClientRects().length > 0).map((p) => p.dataset.statusId).join(',')")
        .toString()
        .split(',', Qt::SkipEmptyParts);
}

/// The same once every request has been answered.
QStringList shownPosts()
{
    settle();
    return postsShownNow();
}

/// The first shown comment of a post, as the page's delete control names it: element id, post, author, comment.
QStringList firstComment()
{
    return js("(() => { const c = Array.prototype.filter.call("
              "  document.querySelectorAll('.feed-view:not(.is-hidden) .post .comment[data-comment-id]'),"
              "  (e) => e.getClientRects().length > 0)[0];"
              "  if (!c) return '';"
              "  const p = c.closest('.post');"
              "  return [c.id, p.dataset.statusId, c.dataset.statusUid || p.dataset.uid, "
              "c.dataset.commentId].join('|');"
              "})()")
        .toString()
        .split('|', Qt::SkipEmptyParts);
}

bool commentShown(const QString& elementId)
{
    return js(QString("(() => { const c = document.getElementById('%1'); return !!c && c.getClientRects().length > 0; "
                      "})()")
                  .arg(elementId))
        .toBool();
}

/// The text that the page shows in place of a list, or "" when it shows none.
QString stateText()
{
    return js("(() => { const t = Array.prototype.filter.call(document.querySelectorAll('.feed-state-text'),"
              "  (e) => e.getClientRects().length > 0)[0]; return t ? t.textContent : ''; })()")
        .toString();
}

bool toastShown()
{
    return !dialog()->findChildren<DynamicWarnDialog*>().isEmpty();
}

/// The notices shown since the last call, by their text.
QStringList toasts()
{
    QStringList texts;
    for (DynamicWarnDialog* notice : dialog()->findChildren<DynamicWarnDialog*>()) {
        texts << notice->findChild<QLabel*>("text_label")->text();
        delete notice;
    }
    return texts;
}

/// Confirms the next modal dialog as the user would, once it shows, noting its texts and whether the post was still
/// on the page then.
void confirmNextDialog(QStringList* texts, bool* postStillShown, const QString& statusId)
{
    QTimer::singleShot(20, [=] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (!modal) {
            confirmNextDialog(texts, postStillShown, statusId);
            return;
        }
        for (const QLabel* label : modal->findChildren<QLabel*>())
            *texts << label->text();
        *postStillShown = postsShownNow().contains(statusId);
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
            if (button->text() == QObject::tr("confirm"))
                button->click();
        }
    });
}

} // namespace

class ForumResultsTest : public QObject
{
    Q_OBJECT

    TestServices m_services;

    int requestCount(const QString& key) const
    {
        settle();
        return int(m_services.server.requests(key).size());
    }

    /// Shows the board afresh, with its posts, and forgets the requests and notices so far.
    QStringList showBoard(const QString& board)
    {
        dialog()->showTopicPage(board);
        if (!QTest::qWaitFor([] { return !shownPosts().isEmpty(); }, patience))
            qWarning("The board %s shows no posts", qPrintable(board));
        m_services.server.reset();
        toasts();
        return shownPosts();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(signInWithBuiltPages());
        TestHost::instance().setOnline(true);
        dialog()->resize(900, 700);
        dialog()->show();
        QVERIFY(dialog()->findChild<ForumWebView*>()->isPageLoaded());
        settle();
    }

    void cleanup()
    {
        settle();
        m_services.server.reset();
        toasts();
    }

    void aRefusedPostSaysWhy_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("sensitive words") << 10013 << QObject::tr("contenthassensitivewords");
        QTest::newRow("too long") << 10003 << QObject::tr("contenttoolong");
        QTest::newRow("board forbidden") << 10015 << QObject::tr("panelnoeditauthority");
        QTest::newRow("over the limit") << 10017 << QObject::tr("publishmorethanlimit");
        QTest::newRow("any other") << 10002 << QObject::tr("postfail");
    }

    void aRefusedPostSaysWhy()
    {
        QFETCH(int, answer);
        QFETCH(QString, text);
        const QStringList posts = showBoard(adminBoard);
        m_services.server.script(publishKey, code(answer));
        forum()->requestPublish("refused body", "Refused title", {}, {}, {}, adminBoard, false, false, false);
        settle();
        QCOMPARE(toasts(), QStringList{text});
        QCOMPARE(shownPosts(), posts);
    }

    void aPostToABoardThatIsGoneShowsWhyAndFetchesTheBoardsAgain()
    {
        showBoard(adminBoard);
        m_services.server.script(publishKey, code(10014));
        forum()->requestPublish("body", "Title", {}, {}, {}, adminBoard, false, false, false);
        settle();
        QCOMPARE(toasts(), QStringList());
        QCOMPARE(dialog()->findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(), "emptyPage");
        QCOMPARE(dialog()->findChild<QLabel*>("failLabel")->text(), QObject::tr("panelnotexist"));
        QCOMPARE(sentFields(m_services.server, classTopicsKey, "classifyId"), QStringList{"-1"});
        dialog()->goBack();
    }

    void aBoardThatIsGoneWhenShownSaysSoAndFetchesTheBoardsAgain()
    {
        showBoard(adminBoard);
        m_services.server.script(topicKey, code(10014));
        dialog()->showTopicPage(otherBoard);
        settle();
        QCOMPARE(toasts(), QStringList{QObject::tr("panelnotexist_selectagain")});
        QCOMPARE(sentFields(m_services.server, classTopicsKey, "classifyId"), QStringList{"-1"});
    }

    void aRefusedCommentSaysWhy_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("comment deleted") << 10007 << QObject::tr("commentIsDeleted");
        QTest::newRow("too long") << 10003 << QObject::tr("commentIsTooLong");
        QTest::newRow("no authority") << 10016 << QObject::tr("commentnoautiority");
        QTest::newRow("over the limit") << 10017 << QObject::tr("publishmorethanlimit");
        QTest::newRow("not audited") << 10018 << QStringLiteral("未审核通过的帖子不可以发表评论");
        QTest::newRow("any other") << 10013 << QObject::tr("operationFailed");
    }

    void aRefusedCommentSaysWhy()
    {
        QFETCH(int, answer);
        QFETCH(QString, text);
        const QString post = showBoard(adminBoard).value(0);
        const int comments =
            js(QString("document.querySelectorAll('[data-status-id=\"%1\"] .comment').length").arg(post)).toInt();
        m_services.server.script(commentKey, code(answer));
        forum()->requestComment(post, post, "10007", "", "", "0", "refused comment");
        settle();
        QCOMPARE(toasts(), QStringList{text});
        QCOMPARE(js(QString("document.querySelectorAll('[data-status-id=\"%1\"] .comment').length").arg(post)).toInt(),
                 comments);
        QCOMPARE(shownPosts().value(0), post);
    }

    void aPostDeletedMeanwhileGoesOnceTheUserHasReadWhy_data()
    {
        QTest::addColumn<bool>("deletingAComment");
        QTest::newRow("commenting") << false;
        QTest::newRow("deleting a comment") << true;
    }

    void aPostDeletedMeanwhileGoesOnceTheUserHasReadWhy()
    {
        QFETCH(bool, deletingAComment);
        showBoard(adminBoard);
        const QStringList comment = firstComment();
        QCOMPARE(comment.size(), 4);
        const QString post = comment[1];
        QStringList texts;
        bool shownWhileAsked = false;
        confirmNextDialog(&texts, &shownWhileAsked, post);
        if (deletingAComment) {
            m_services.server.script(deleteCommentKey, code(10002));
            forum()->requestDeleteComment(comment[0], post, comment[2], comment[3]);
        } else {
            m_services.server.script(commentKey, code(10002));
            forum()->requestComment(post, post, comment[2], "", "", "0", "too late");
        }
        QTRY_VERIFY_WITH_TIMEOUT(!texts.isEmpty(), patience);
        settle();
        QVERIFY2(texts.contains(QObject::tr("dynamicdelete")), qPrintable(texts.join(", ")));
        QVERIFY(shownWhileAsked);
        QVERIFY(!shownPosts().contains(post));
        QCOMPARE(toasts(), QStringList());
    }

    void aCommentDeletedMeanwhileGoesFromThePage()
    {
        showBoard(adminBoard);
        const QStringList comment = firstComment();
        QCOMPARE(comment.size(), 4);
        m_services.server.script(deleteCommentKey, code(10013));
        forum()->requestDeleteComment(comment[0], comment[1], comment[2], comment[3]);
        settle();
        QCOMPARE(toasts(), QStringList{QObject::tr("deletecommentfail")});
        QVERIFY(commentShown(comment[0]));

        m_services.server.script(deleteCommentKey, code(10007));
        forum()->requestDeleteComment(comment[0], comment[1], comment[2], comment[3]);
        settle();
        QCOMPARE(toasts(), QStringList());
        QVERIFY(!commentShown(comment[0]));
    }

    void aLikeTheServicesHadAlreadyCountsAsDone_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("liked already") << false << 10005 << QString();
        QTest::newRow("like of a deleted post") << false << 10002 << QObject::tr("newIsDeleted");
        QTest::newRow("like refused") << false << 10006 << QObject::tr("operationFailed");
        QTest::newRow("not liked any more") << true << 10006 << QString();
        QTest::newRow("cancel of a deleted post") << true << 10002 << QObject::tr("dynamicdelete");
        QTest::newRow("cancel refused") << true << 10005 << QObject::tr("operationFailed");
    }

    void aLikeTheServicesHadAlreadyCountsAsDone()
    {
        QFETCH(bool, cancel);
        QFETCH(int, answer);
        QFETCH(QString, text);
        const QString post = showBoard(otherBoard).value(0);
        m_services.server.script(cancel ? cancelKey : praiseKey, code(answer));
        if (cancel)
            forum()->requestCancelPraise(post, "10007", post);
        else
            forum()->requestPraise(post, post, "10007", "Tom");
        settle();
        QCOMPARE(toasts(), text.isEmpty() ? QStringList() : QStringList{text});
        // Done, the post's counts are fetched afresh; refused, nothing more is asked.
        QCOMPARE(requestCount(countsKey), text.isEmpty() ? 1 : 0);
    }

    void aBlockedUserIsToldOnTheForumOnlyByTheForum()
    {
        const QStringList posts = showBoard(adminBoard);
        // The moments feed's own refusal leaves the forum as it is.
        m_services.server.script(topicKey, code(1024));
        DynamicRequestData request;
        request.setReqType(DynamicRequestData::TopicPageType);
        request.setTopicId(blockedBoard);
        HttpMgr::instance()->getDynamic(request, SendReqType::Moments);
        settle();
        QCOMPARE(requestCount(topicKey), 1);
        QCOMPARE(shownPosts(), posts);
        QCOMPARE(stateText(), QString());

        m_services.server.script(topicKey, code(1024));
        dialog()->showTopicPage(blockedBoard);
        settle();
        QCOMPARE(shownPosts(), QStringList());
        QTRY_COMPARE(stateText(), QObject::tr("noAccessOfDynamic"));
    }

    void savingAFavouriteSaysHowItWent()
    {
        const QString post = showBoard(adminBoard).value(0);
        // The favourites' client is the forum's own, not the request manager's.
        forum()->requestAddFavorite(post);
        QTRY_VERIFY_WITH_TIMEOUT(toastShown(), patience);
        QCOMPARE(toasts(), QStringList{QObject::tr("favoriteSaveSucess")});
        m_services.server.script(favouriteKey, Reply(standin::Status::Unavailable));
        forum()->requestAddFavorite(post);
        QTRY_VERIFY_WITH_TIMEOUT(toastShown(), patience);
        QCOMPARE(toasts(), QStringList{QObject::tr("favorite") + QObject::tr("fail")});
    }

    // Last: the one repeat that the process allows is spent here.
    void theAdministeredBoardsAreAskedAgainOnlyOnce()
    {
        m_services.server.script(adminsKey, Reply(standin::Status::Unavailable), 3);
        forum()->requestQueryForumAdmin();
        settle();
        QCOMPARE(requestCount(adminsKey), 2);
        forum()->requestQueryForumAdmin();
        settle();
        QCOMPARE(requestCount(adminsKey), 3);
        // A later answer still counts.
        forum()->requestQueryForumAdmin();
        settle();
        QCOMPARE(forum()->getAdminTopicalIds().contains(adminBoard), true);
    }
};

MURMEL_TEST_MAIN(ForumResultsTest)

#include "ForumResultsTest.moc"
