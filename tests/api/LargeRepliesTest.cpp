/*
 * Checks that a reply above FormCall::largeBody leads to the same signal and posts as its small
 * counterpart, whether it is valid, odd or broken. outcome() plays one scripted reply to a named
 * operation and turns the result into text, so two runs can be compared directly; padded()
 * enlarges a reply without touching what is read from it. Two further tests watch the timing: the
 * result has to be emitted on the GUI thread after the event loop has run, and a manager deleted
 * after the arrival must signal nothing.
 */
#include "ApiFixture.h"
#include "Operations.h"

#include "api/FeedCodes.h"
#include "http/FormCall.h"
#include "http/HttpSession.h"

#include <QNetworkAccessManager>
#include <QThreadPool>

using Posts = QList<DynamicResponseData>;

// The data tables keep replies in QVariant columns, which requires a registered metatype.
Q_DECLARE_METATYPE(standin::Reply)

// Declared ahead of the JSON texts, because moc loses its way in raw string literals.
class LargeRepliesTest : public QObject, ApiFixture
{
    Q_OBJECT

    /// The signal's line, and the texts of the posts it carried.
    QString outcome(const QString& name, const Reply& reply);

private slots:
    // Qt Test calls this after each test function and each data row, so a scripted reply does not
    // carry over to the next one.
    void cleanup() { server.reset(); }

    void largeListArrivesWholeOnTheGuiThreadAfterTheEventLoopHadATurn();
    void largeReplyReadsAsTheSmallOne_data();
    void largeReplyReadsAsTheSmallOne();
    void largeReplyFailsAsTheSmallOne_data();
    void largeReplyFailsAsTheSmallOne();
    void givenUpWhileReadDeliversNothing();
};

namespace {

/// Enough posts of some length for a reply that is read off the GUI thread.
QByteArray manyPosts(int count)
{
    // With this text a post takes some 336 bytes, so 4000 of them make over 1.3 MB.
    const QByteArray text(300, 'x');
    QByteArrayList posts;
    for (int id = 1; id <= count; ++id)
        posts << R"({"_id":)" + QByteArray::number(id) + R"(,"uid":"u1","content":")" + text + R"("})";
    return R"({"code":0,"data":{"statuses":[)" + posts.join(',') + "]}}";
}

/// The same reply with a key that no list reads, which makes it large.
QByteArray padded(const QByteArray& reply)
{
    // mid(1) drops the opening brace, since the padding brings its own: {"code":0} becomes
    // {"padding":"   ","code":0}. The reply therefore has to be an object with at least one key.
    return R"({"padding":")" + QByteArray(FormCall::largeBody, ' ') + R"(",)" + reply.mid(1);
}

/// Runs the handler once the next reply of any pooled manager has arrived, as an event that is posted then.
void afterNextArrival(QObject* context, const std::function<void()>& handler)
{
    const QNetworkAccessManager* first = CHttpSession::networkAccessManager();
    // Shared, because each connection holds its own copy of the lambda; a plain flag would let the
    // handler run once per manager.
    const auto once = std::make_shared<bool>(false);
    const auto arrived = [=] {
        if (!std::exchange(*once, true))
            QMetaObject::invokeMethod(context, handler, Qt::QueuedConnection);
    };
    QObject::connect(first, &QNetworkAccessManager::finished, context, arrived);
    // The pool hands out its managers in turn, so meeting the first again means that all are
    // connected. It was connected above because the loop stops before it.
    for (auto* next = CHttpSession::networkAccessManager(); next != first; next = CHttpSession::networkAccessManager())
        QObject::connect(next, &QNetworkAccessManager::finished, context, arrived);
}

QString contents(const Posts& posts)
{
    // A post without content still adds its separator: texts "a" and none give "a|", so the number
    // of posts shows too.
    QStringList texts;
    for (const DynamicResponseData& post : posts)
        texts << post.getContent();
    return texts.join(u'|');
}

} // namespace

QString LargeRepliesTest::outcome(const QString& name, const Reply& reply)
{
    const Operation call = operation(name);
    server.script(call.key, reply);
    call.start(*this);
    const QString line = settle();
    return line + u' ' + contents(log.argument<Posts>());
}

void LargeRepliesTest::largeListArrivesWholeOnTheGuiThreadAfterTheEventLoopHadATurn()
{
    constexpr int count = 4000;
    const QByteArray body = manyPosts(count);
    // Guards the test itself: should the threshold rise above this body, the small path would be
    // taken and prove nothing.
    QVERIFY(body.size() > FormCall::largeBody);
    server.script("/dynamic/getSquareList", Reply::ok(body));

    QObject context;
    bool served = false;
    // Set up before the request, or the arrival could be missed.
    afterNextArrival(&context, [&] { served = true; });
    QThread* emittedOn = nullptr;
    bool servedBeforeResult = false;
    Posts posts;
    // Directly, so that the thread is the one that emitted.
    connect(
        &manager, &HttpMgr::signal_getSquareListFinished, &context,
        [&](bool ok, int, const Posts& result) {
            emittedOn = QThread::currentThread();
            // Had the result been emitted straight from the arrival, the queued handler would not
            // have run yet and this would be false.
            servedBeforeResult = served;
            // A failed call leaves the list empty, so the size check below catches it.
            posts = ok ? result : Posts();
        },
        Qt::DirectConnection);
    manager.getSquareList(fullRequest(), false, SendReqType::Moments);
    settle();

    QCOMPARE(emittedOn, thread());
    QVERIFY(servedBeforeResult);
    QCOMPARE(posts.size(), count);
    // Ids were numbered from 1, so index 0 has to hold "1"; a lost, doubled or reordered post
    // shows up here.
    for (int index = 0; index < count; ++index)
        QCOMPARE(posts[index].getStatusId(), QString::number(index + 1));
}

void LargeRepliesTest::largeReplyReadsAsTheSmallOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("reply");

    // Each name is both the row's title and the operation to run; the text is only the data part,
    // wrapped with code 0 below.
    const QList<QPair<const char*, QByteArray>> lists{
        {"homeTimeline", R"({"statuses":[{"_id":1,"content":"a"},{"_id":2}]})"},
        {"getSquareList", R"({"stickyStatuses":[{"_id":3}],"statuses":[{"_id":1},{"_id":2}]})"},
        {"getHotStatus", R"({"stickyStatus":[{"_id":3}],"statuses":[{"_id":1}]})"},
        {"getdynamic", R"({"stickyStatuses":[{"_id":3}],"statuses":[{"_id":1,"audited":1}]})"},
        {"gettopicdynamic", R"({"name":"N","admin":[{"uid":"a"}],"statuses":[{"_id":1}]})"},
        {"getForumEssenseStatus", R"({"stickyStatus":[{"_id":3}],"statuses":[{"_id":1}]})"},
        {"showbyid", R"({"_id":8,"content":"c","comments":[{"_id":1,"comment":"x"}]})"},
        {"updatecommentcount", R"({"statuses":[{"_id":1,"praiseFlag":2}]})"},
        {"getcommentcontent", R"({"comments":[{"_id":1,"comment":"x"},{"_id":2}]})"},
        {"getnoticecontent", R"({"notices":[{"_id":1,"statusId":5}]})"},
    };
    for (const auto& [name, data] : lists)
        QTest::newRow(name) << name << QByteArray(R"({"code":0,"data":)" + data + '}');
    QTest::newRow("hot without data") << "getHotStatus" << QByteArray(R"({"code":0})");

    // 0xFF and 0xFE never occur in UTF-8, and 0xC3 needs a continuation byte that "(" is not. The
    // bracket also ends the hex escape, which would otherwise swallow the b.
    const QByteArray notUtf8 = "a\xff\xfe\xc3(b";
    QTest::newRow("not UTF-8") << "getSquareList"
                               << R"({"code":0,"data":{"statuses":[{"_id":1,"content":")" + notUtf8 + R"("}]}})";
    QTest::newRow("wrong type") << "getSquareList"
                                << QByteArray(R"({"code":0,"data":{"statuses":[{"_id":1,"countComment":"x"}]}})");
    QTest::newRow("without data") << "getSquareList" << QByteArray(R"({"code":0})");
    // Carries a comment in spite of its error code, so both sizes have to treat the data alike.
    QTest::newRow("refused") << "getcommentcontent" << QByteArray(R"({"code":5,"data":{"comments":[{"_id":1}]}})");
    QTest::newRow("blocked") << "getSquareList" << QByteArray(R"({"code":1024,"data":{"statuses":[]}})");
    QTest::newRow("no code") << "getSquareList" << QByteArray(R"({"data":{"statuses":[{"_id":1}]}})");
}

void LargeRepliesTest::largeReplyReadsAsTheSmallOne()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, reply);
    // The small reply sets the expectation, so this test demands equal results, not particular
    // ones.
    const QString small = outcome(name, Reply::ok(reply));
    QCOMPARE(outcome(name, Reply::ok(padded(reply))), small);
}

void LargeRepliesTest::largeReplyFailsAsTheSmallOne_data()
{
    QTest::addColumn<Reply>("small");
    QTest::addColumn<Reply>("large");

    const QByteArray list = R"({"code":0,"data":{"statuses":[{"_id":1}]}})";
    // Padded with trailing blanks, as there is no object here to take the extra key.
    QTest::newRow("not JSON") << Reply::ok("<html>") << Reply::ok("<html>" + QByteArray(FormCall::largeBody, ' '));
    QTest::newRow("an array") << Reply::ok("[" + list + "]") << Reply::ok("[" + padded(list) + "]");
    QTest::newRow("cut short") << Reply::ok(list).cutAfter(20) << Reply::ok(padded(list)).cutAfter(20);
    // Nothing but opening brackets: both sizes have to end in an ordinary failure, however deep
    // the nesting.
    QTest::newRow("nested deeply") << Reply::ok(QByteArray(100'000, '[')) << Reply::ok(QByteArray(2'000'000, '['));
    // The body is valid, so only the HTTP status can cause the failure.
    QTest::newRow("status 500") << Reply(500, list) << Reply(500, padded(list));
}

void LargeRepliesTest::largeReplyFailsAsTheSmallOne()
{
    QFETCH(Reply, small);
    QFETCH(Reply, large);
    const QString expected = outcome("getSquareList", small);
    // Makes sure the small reply really failed; otherwise two equal successes would pass. The
    // trailing blank is the separator from outcome(), with no texts after it.
    QCOMPARE(expected, "getSquareListFinished(false, 1, []) ");
    QCOMPARE(outcome("getSquareList", large), expected);
}

void LargeRepliesTest::givenUpWhileReadDeliversNothing()
{
    server.script("/dynamic/getSquareList", Reply::ok(manyPosts(4000)));
    // A manager of its own, since the fixture's must outlive the test. QPointer turns null on
    // deletion, which the wait below relies on.
    QPointer other = new HttpMgr;
    SignalLog otherLog;
    otherLog.watch(other);
    QObject context;
    // Deletes the manager one event after the arrival, while the large body may still be being
    // read.
    afterNextArrival(&context, [other] { delete other; });
    other->getSquareList(fullRequest(), false, SendReqType::Moments);
    QTRY_VERIFY_WITH_TIMEOUT(!other, 9000);
    // Lets pooled work finish, then turns the event loop for 20 ms so that a result posted late
    // would still be delivered. Without both, an empty log would prove little.
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(20);
    QCOMPARE(otherLog.lines(), QStringList());
}

MURMEL_TEST_MAIN(LargeRepliesTest)

#include "LargeRepliesTest.moc"
