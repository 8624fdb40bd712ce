// The real controllers render records into the real pages; a bare web view inserts the same HTML into the same page.
#include "FeedBenches.h"
#include "FeedFixture.h"
#include "Figures.h"

#include "Forum/ForumDialog.h"
#include "api/FeedCodes.h"
#include "api/HttpMgr.h"
#include "common/CommonFun.h"
#include "data/CUserInfo.h"
#include "dynamic/DynamicDialog.h"
#include "support/FeedRecords.h"
#include "support/TestServices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <functional>

namespace {

constexpr int postsPerPage = 20;
constexpr int growthPages = 50;
constexpr int growthRuns = 3;
const QString postSelector = ".feed-main .post";
const QString layout = "document.body.offsetHeight";

/// Hands the bare view its HTML as the program hands the real page its own: through an object's property.
class HtmlCarrier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString html MEMBER m_html)

public:
    QString m_html;
};

/// One feed's page as the program drives it. The records arrive as the service clients hand them over.
struct FeedPage
{
    QWebView* view;
    std::function<void()> open;
    std::function<void(const QList<DynamicResponseData>&)> deliver;
    QString pageFile;
    bool forum;
};

void wait(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

/// Lets the requests that a page started end, so that their replies do not fall into a measurement. The pictures'
/// queue hands out one a second, so this waits only a little for it: the same pictures come again and are cached.
void settle()
{
    const QDeadlineTimer deadline(2'000);
    while (!HttpMgr::instance()->children().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    wait(20);
}

int postCount(QWebView* view)
{
    return view->page()->mainFrame()->findAllElements(postSelector).count();
}

void preparePages(standin::Services& services)
{
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;
    introduceSelf();
    TestHost::instance().answer(HostRequest::IsFriend, true);
    // The client keeps the pages in its own folder; here they are those that the build ships.
    const QString pages = CommonFun::userInfo()->getMsgFileAbsolutePath();
    if (!QDir().mkpath(pages) || !QFile::link(QDir::current().absoluteFilePath("index"), pages + "/index"))
        bench::giveUp("the pages cannot be put in place");
    // The lists that the pages ask for themselves come back empty: the benchmark delivers the posts.
    const QJsonObject none{{"code", 0}, {"data", QJsonObject{{"statuses", QJsonArray()}}}};
    services.server.script("/dynamic/getSquareList", standin::Reply::json(none), standin::Server::always);
}

FeedPage momentsPage(standin::Services& services)
{
    preparePages(services);
    DynamicDialog* const dialog = DynamicDialog::instance();
    dialog->loadPage();
    if (!dialog->isLoaded())
        bench::giveUp("the moments page did not load");
    dialog->resize(960, 720);
    dialog->show();
    return {dialog->findChild<QWebView*>("webView"), [dialog] { dialog->slot_getSquareList(); },
            [](const QList<DynamicResponseData>& posts) {
                emit HttpMgr::instance()->signal_getSquareListFinished(true, SendReqType::Moments, posts);
            },
            "index/dynamicIndex.html", false};
}

FeedPage forumPage(standin::Services& services)
{
    preparePages(services);
    ForumDialog* const dialog = ForumDialog::instance();
    dialog->resize(960, 720);
    dialog->show();
    auto* const view = dialog->findChild<QWebView*>("webView");
    const QDeadlineTimer deadline(20'000);
    while (view->page()->mainFrame()->findFirstElement(".feed-main").isNull() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return {view, [dialog] { dialog->showAllPage(); },
            [](const QList<DynamicResponseData>& posts) {
                emit HttpMgr::instance()->signal_getSquareListFinished(true, SendReqType::Forum, posts);
            },
            "index/forumIndex.html", true};
}

/// The same page file with nothing of the program: no bridge, no controller.
class BareView
{
public:
    explicit BareView(const QString& pageFile)
    {
        m_view.resize(960, 720);
        m_view.show();
        bool loaded = false;
        QObject::connect(&m_view, &QWebView::loadFinished, [&loaded](bool ok) { loaded = ok; });
        m_view.load(QUrl::fromLocalFile(QDir::current().absoluteFilePath(pageFile)));
        const QDeadlineTimer deadline(20'000);
        while (!loaded && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!loaded)
            bench::giveUp("the bare view did not load " + pageFile);
        m_view.page()->mainFrame()->addToJavaScriptWindowObject("carrier", &m_carrier);
    }

    /// Milliseconds to insert the HTML into the list and lay it out.
    double insert(const QString& html)
    {
        QWebFrame* const frame = m_view.page()->mainFrame();
        frame->evaluateJavaScript("document.querySelector('.feed-main').innerHTML = ''; " + layout);
        m_carrier.m_html = html;
        wait(20);
        const double time = bench::timeOf([&] {
            frame->evaluateJavaScript(
                "document.querySelector('.feed-main').insertAdjacentHTML('beforeend', carrier.html); " + layout);
        });
        if (postCount(&m_view) != postsPerPage)
            bench::giveUp("the bare view did not show the posts");
        return time;
    }

private:
    QWebView m_view;
    HtmlCarrier m_carrier;
};

double renderRatio(standin::Services& services, const FeedPage& page)
{
    BareView bare(page.pageFile);
    qint64 nextId = 1'000'000;
    QString shownHtml;
    const auto ours = [&] {
        page.open();
        settle();
        // Fresh ids each time, as new posts would have.
        const QList<DynamicResponseData> posts = readPosts(fullPostsReply(services, page.forum, nextId));
        nextId += postsPerPage;
        const double time = bench::timeOf([&] {
            page.deliver(posts);
            page.view->page()->mainFrame()->evaluateJavaScript(layout);
        });
        if (postCount(page.view) != postsPerPage)
            bench::giveUp(
                QStringLiteral("the page shows %1 posts, not %2").arg(postCount(page.view)).arg(postsPerPage));
        shownHtml = page.view->page()->mainFrame()->findFirstElement(".feed-main").toInnerXml();
        settle();
        return time;
    };
    // The floor inserts what ours has just shown.
    const auto floor = [&] { return bare.insert(shownHtml); };
    return bench::medianRatio(ours, floor);
}

} // namespace

double renderMomentsRatio(standin::Services& services)
{
    return renderRatio(services, momentsPage(services));
}

double renderForumRatio(standin::Services& services)
{
    return renderRatio(services, forumPage(services));
}

double growthRatio(standin::Services& services)
{
    const FeedPage page = momentsPage(services);
    QList<double> ratios;
    qint64 nextId = 5'000'000;
    for (int run = 0; run < growthRuns; ++run) {
        page.open();
        settle();
        QList<double> times;
        for (int number = 1; number <= growthPages; ++number) {
            const QList<DynamicResponseData> posts = readPosts(fullPostsReply(services, false, nextId));
            nextId += postsPerPage;
            // The program's own part: its call, with the page script that it runs. The engine lays out later.
            times << bench::timeOf([&] { page.deliver(posts); });
            page.view->page()->mainFrame()->evaluateJavaScript(layout);
            settle();
        }
        if (postCount(page.view) != growthPages * postsPerPage)
            bench::giveUp("the moments page lost posts while growing");
        ratios << times[growthPages - 1] / times[1];
    }
    return bench::median(ratios);
}

#include "RenderBench.moc"
