// What the services make after their seed takes ids that grow and that no earlier run gave out: a page that still
// shows a post from before a restart would take a new one of the same id for that one.
#include "services/Seed.h"
#include "services/Services.h"
#include "support/TestMain.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <functional>
#include <ranges>

namespace {

constexpr int patience = 30'000;
constexpr auto self = "10001";
constexpr auto colleague = "10006";

using Run = standin::Services;

/// A new id, and the clock's milliseconds before and after it was made.
struct Made
{
    qint64 id = 0;
    qint64 from = 0;
    qint64 to = 0;
};

/// One kind of record that the services number: the highest id of the seed's, and how the pages make a new one.
struct Kind
{
    const char* name;
    std::function<qint64(Run&)> highestSeeded;
    std::function<qint64(Run&)> make;
};

standin::Post& newPost(standin::Feed& feed)
{
    standin::Post draft;
    draft.author = self;
    draft.text = "lunch at noon";
    draft.time = standin::now();
    return feed.publish(draft);
}

/// A colleague's comment on a new post of the user's own, which tells the user.
const standin::Comment& commentOnNewPost(standin::Feed& feed)
{
    standin::Comment draft;
    draft.author = colleague;
    draft.text = "count me in";
    draft.time = standin::now();
    return feed.comment(newPost(feed), draft);
}

standin::Feed::Posts allPosts(Run& run)
{
    return run.feed.state().posts([](const standin::Post&) { return true; });
}

qint64 highestPostId(Run& run)
{
    const auto lock = run.server.lock();
    return std::ranges::max(allPosts(run) | std::views::transform(&standin::Post::id));
}

qint64 highestCommentId(Run& run)
{
    const auto lock = run.server.lock();
    qint64 highest = 0;
    for (const standin::Post* post : allPosts(run)) {
        for (const standin::Comment& comment : post->comments)
            highest = std::max(highest, comment.id);
    }
    return highest;
}

qint64 highestNoticeId(Run& run)
{
    const auto lock = run.server.lock();
    return std::ranges::max(run.feed.state().notices | std::views::transform(&standin::Notice::id));
}

qint64 highestVoteId(Run&)
{
    qint64 highest = 0;
    for (const QJsonObject& vote : standin::objectsOf(standin::readSeed("votes.json")["votes"]))
        highest = std::max(highest, vote["id"].toVariant().toLongLong());
    return highest;
}

/// A vote that the user makes through the vote service, as the composer's vote page does; 0 when none came.
qint64 newVote(Run& run)
{
    QNetworkRequest request(QUrl(run.server.url("/vote/createVote")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("Cookie", QByteArray("imAuthId=standin-") + self);
    const QByteArray options = QUrl::toPercentEncoding(R"([{"title":"noodles"},{"title":"rice"}])");
    QNetworkAccessManager manager;
    QNetworkReply* const reply = manager.post(request, "voteTitle=lunch&sub=" + options);
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, patience))
        return 0;
    return QJsonDocument::fromJson(reply->readAll())["voteId"].toString().toLongLong();
}

const QList<Kind>& kinds()
{
    static const QList<Kind> all = {
        {"post", highestPostId,
         [](Run& run) {
             const auto lock = run.server.lock();
             return newPost(run.feed.state()).id;
         }},
        {"comment", highestCommentId,
         [](Run& run) {
             const auto lock = run.server.lock();
             return commentOnNewPost(run.feed.state()).id;
         }},
        {"notice", highestNoticeId,
         [](Run& run) {
             const auto lock = run.server.lock();
             commentOnNewPost(run.feed.state());
             return run.feed.state().notices.last().id;
         }},
        {"vote", highestVoteId, newVote},
    };
    return all;
}

} // namespace

class IdsAcrossRunsTest : public QObject
{
    Q_OBJECT

private slots:
    void aRunGivesNoIdThatTheRunBeforeGave_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < kinds().size(); ++kind)
            QTest::newRow(kinds()[kind].name) << kind;
    }

    void aRunGivesNoIdThatTheRunBeforeGave()
    {
        QFETCH(int, kind);
        const Kind& kindMade = kinds()[kind];
        const auto make = [&kindMade](Run& run) {
            const qint64 from = standin::now();
            const qint64 id = kindMade.make(run);
            return Made{id, from, standin::now()};
        };
        qint64 seeded = 0;
        Made one;
        Made two;
        {
            Run first;
            QVERIFY(first.server.start());
            seeded = kindMade.highestSeeded(first);
            one = make(first);
            two = make(first);
        }
        // A restart takes longer than the ids of a quick run may be ahead of the clock.
        QTRY_VERIFY_WITH_TIMEOUT(standin::now() > two.id, patience);
        Run second;
        QVERIFY(second.server.start());
        QCOMPARE(kindMade.highestSeeded(second), seeded);
        const qint64 next = make(second).id;

        QVERIFY2(next > two.id, qPrintable(QString("%1 after %2 in the run before").arg(next).arg(two.id)));
        // Far above the seed's, a new id is the clock's milliseconds, or one more than the last id where that is
        // more.
        QVERIFY2(
            one.id > seeded && one.id >= one.from && one.id <= one.to,
            qPrintable(QString("%1 above %2, made from %3 to %4").arg(one.id).arg(seeded).arg(one.from).arg(one.to)));
        QVERIFY2(two.id > one.id && two.id <= std::max(one.id + 1, two.to),
                 qPrintable(QString("%1 after %2").arg(two.id).arg(one.id)));
    }
};

MURMEL_TEST_MAIN(IdsAcrossRunsTest)

#include "IdsAcrossRunsTest.moc"
