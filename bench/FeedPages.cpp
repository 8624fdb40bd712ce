// The two feed pages as the program drives them.
#include "FeedPages.h"

#include "Figures.h"

#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "Forum/ForumManager.h"
#include "api/HttpMgr.h"
#include "common/CommonFun.h"
#include "data/CUserInfo.h"
#include "dynamic/DynamicDialog.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/MomentsKey.h"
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

void settle(const FeedPage& page)
{
    settle();
    // A list being taken out stands beside the new one in its view until its last part is gone.
    // Counted among each view's own children: a search of the whole page would cost as much as what it waits for.
    const QString leaving = QStringLiteral(
        "Array.prototype.some.call(document.getElementById('feedViews').children, (view) =>"
        " Array.prototype.filter.call(view.children, (part) => part.classList.contains('feed-items')).length > 1)");
    const QDeadlineTimer deadline(60'000);
    while (page.view->page()->mainFrame()->evaluateJavaScript(leaving).toBool() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

int postCount(QWebView* view)
{
    return view->page()->mainFrame()->findAllElements(postSelector).count();
}

namespace {

constexpr char listKey[] = "/dynamic/getSquareList";

void answerEmptyLists(standin::Services& services)
{
    const QJsonObject none{{"code", 0}, {"data", QJsonObject{{"statuses", QJsonArray()}}}};
    services.server.script(listKey, standin::Reply::json(none), standin::Server::always);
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
    answerEmptyLists(services);
}

} // namespace

void answerNextList(standin::Services& services, const QByteArray& body)
{
    services.server.reset();
    services.server.script(listKey, standin::Reply::ok(body));
    answerEmptyLists(services);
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
                const int kind = DynamicManager::instance()->latestRequestKind(MomentsKey::square);
                emit HttpMgr::instance()->signal_getSquareListFinished(true, kind, posts);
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
                const int kind = ForumManager::instance()->latestRequestKind(ForumKey::all);
                emit HttpMgr::instance()->signal_getSquareListFinished(true, kind, posts);
            },
            "index/forumIndex.html", true};
}
