// How one large reply costs against a small one, and how long it keeps the event loop from its other work.
#include "FeedBenches.h"
#include "FeedFixture.h"
#include "FeedPages.h"
#include "Figures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <QWebFrame>
#include <QWebView>

namespace {

constexpr int smallReply = 200;
constexpr int largeReply = 2'000;
constexpr int stallReply = 20'000;
constexpr int scaleRuns = 3;
constexpr int tickMilliseconds = 10;
constexpr int patience = 600'000;

/// Whether the reply's last post is in the page, and with it all others. Looked up by its id: a selector that the
/// engine matches against every element would hold the event loop longer with every post, and count as the page's.
bool isShown(const FeedPage& page, const QString& id)
{
    const QString check = page.forum ? QStringLiteral("(function (e) { return !!e && e.classList.contains('post'); })")
                                     : QStringLiteral("(function (e) { return !!e; })");
    const QString elementId = page.forum ? id : "box_" + id;
    return page.view->page()
        ->mainFrame()
        ->evaluateJavaScript(check + "(document.getElementById('" + elementId + "'))")
        .toBool();
}

/// Serves the event loop until the reply's last post is in the page, and lays the page out.
void awaitLastPost(const FeedPage& page, const QString& lastId)
{
    const QDeadlineTimer deadline(patience);
    while (!isShown(page, lastId)) {
        if (deadline.hasExpired())
            bench::giveUp("the page did not show the reply's last post");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    page.view->page()->mainFrame()->evaluateJavaScript(layout);
}

QList<DynamicResponseData> reply(standin::Services& services, const FeedPage& page, qint64& nextId, int count)
{
    const QList<DynamicResponseData> posts = readPosts(fullPostsReply(services, page.forum, nextId, count), count);
    nextId += count;
    return posts;
}

void checkAllShown(const FeedPage& page, int count)
{
    if (postCount(page.view) != count)
        bench::giveUp(QStringLiteral("the page shows %1 posts, not %2").arg(postCount(page.view)).arg(count));
}

/// Milliseconds from the reply's arrival to its last post laid out.
double timeToLastPost(standin::Services& services, const FeedPage& page, qint64& nextId, int count)
{
    page.open();
    settle(page);
    const QList<DynamicResponseData> posts = reply(services, page, nextId, count);
    const double time = bench::timeOf([&] {
        page.deliver(posts);
        awaitLastPost(page, posts.last().getStatusId());
    });
    checkAllShown(page, count);
    settle();
    return time;
}

double scaleRatio(standin::Services& services, const FeedPage& page)
{
    qint64 nextId = 10'000'000;
    QList<double> small;
    QList<double> large;
    for (int run = 0; run < scaleRuns; ++run) {
        small << timeToLastPost(services, page, nextId, smallReply);
        large << timeToLastPost(services, page, nextId, largeReply);
    }
    return bench::median(large) / bench::median(small);
}

/// Seconds: the longest that a timer due every 10 ms waited while the reply arrived over HTTP, was read and shown.
double longestStall(standin::Services& services, const FeedPage& page)
{
    constexpr qint64 firstId = 20'000'000;
    page.open();
    settle(page);
    answerNextList(services, fullPostsReply(services, page.forum, firstId, stallReply));

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    ticks.start(tickMilliseconds);
    // The page asks again, as on a refresh, from the event loop between two ticks; its list comes back large.
    QTimer::singleShot(tickMilliseconds / 2, [&] { page.open(); });
    lastTick = clock.nsecsElapsed();
    awaitLastPost(page, QString::number(firstId + stallReply - 1));
    ticks.stop();
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - lastTick);
    checkAllShown(page, stallReply);
    page.open();
    settle(page);
    return longest / 1e9;
}

} // namespace

double scaleMomentsRatio(standin::Services& services)
{
    return scaleRatio(services, momentsPage(services));
}

double scaleForumRatio(standin::Services& services)
{
    return scaleRatio(services, forumPage(services));
}

double stallMomentsSeconds(standin::Services& services)
{
    return longestStall(services, momentsPage(services));
}

double stallForumSeconds(standin::Services& services)
{
    return longestStall(services, forumPage(services));
}
