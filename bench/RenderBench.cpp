// The real controllers render records into the real pages; a bare web view inserts the same HTML into the same page.
#include "FeedBenches.h"
#include "FeedFixture.h"
#include "FeedPages.h"
#include "Figures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <functional>

namespace {

constexpr int postsPerPage = 20;
constexpr int growthPages = 50;
constexpr int growthRuns = 3;

/// Hands the bare view its HTML as the program hands the real page its own: through an object's property.
class HtmlCarrier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString html MEMBER m_html)

public:
    QString m_html;
};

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
        settle(page);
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
        settle(page);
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
