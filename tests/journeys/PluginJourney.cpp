/*
 * Clicks and page changes go to the social window by widget name, and the outcome is read back
 * from three places: the widgets, the services' state and the recorded client events. The object
 * filters the host's events, so whatever the plug-in sends it lands in a list before the host
 * handles it. Reads of the services take the server's lock first, and reads of the list first
 * deliver what is still queued for the host.
 */
#include "PluginJourney.h"

#include "host/BaseEvent.h"
#include "services/social/FeedView.h"

#include <QJsonArray>

#include <QStackedWidget>
#include <QTimer>

#include <algorithm>

PluginJourney::PluginJourney()
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    // Both steps return a problem text, empty on success. The filter goes in after them, so events
    // delivered during start and loading are not recorded.
    if (const QString problem = m_host.start(appFolder); !problem.isEmpty())
        qFatal("The stand-in client did not start: %s", qPrintable(problem));
    if (const QString problem = m_host.loadPlugin(appFolder + "/libMurmelPlugin.so"); !problem.isEmpty())
        qFatal("The plug-in did not load: %s", qPrintable(problem));
    // Sees each request before the client answers it.
    m_host.installEventFilter(this);
}

PluginJourney::~PluginJourney()
{
    // Members are destroyed in reverse order, the request list before the host; an event during
    // the host's teardown must not reach the filter and append to a dead list.
    m_host.removeEventFilter(this);
}

bool PluginJourney::show(StandInHost::Page page)
{
    m_host.showPage(page);
    window()->resize(1000, 760);
    return QTest::qWaitForWindowExposed(window());
}

void PluginJourney::click(const QString& buttonName)
{
    // The common controls' buttons draw themselves with a button inside.
    auto* const named = find(buttonName);
    auto* button = qobject_cast<QAbstractButton*>(named);
    if (!button && named)
        button = named->findChild<QAbstractButton*>();
    if (!button)
        qFatal("The social window has no button %s", qPrintable(buttonName));
    QTest::mouseClick(button, Qt::LeftButton);
    // Some buttons act a moment after the press, once no double click can follow; until then the click has not
    // happened, and what was on the screen before would pass for its outcome.
    const auto pending = named->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    // With no timer directly under the named widget the condition holds at once, so a plain button
    // costs no wait.
    const bool acted = QTest::qWaitFor([&pending] {
        return std::none_of(pending.begin(), pending.end(), [](const QTimer* timer) { return timer->isActive(); });
    });
    if (!acted)
        qFatal("The button %s did not act on its click", qPrintable(buttonName));
}

QString PluginJourney::pageInFront() const
{
    const QWidget* page = find<QStackedWidget>("stackedWidget")->currentWidget();
    return page ? page->metaObject()->className() : QStringLiteral("none");
}

QString PluginJourney::stripState() const
{
    // isHidden() tells only of the widget's own state, so one inside a hidden parent still counts
    // as present, where isVisible() would deny it.
    const auto has = [this](const char* name) { return !find(name)->isHidden(); };
    QString state = pageInFront() + ": ";
    state += has("pbtnDynamic") ? "moments tab" : "";
    state += has("pbtnForum") ? "forum tab" : "";
    state += has("mainbtnWidget") ? " with the square" : "";
    state += has("pbtnForumRefresh") ? " with the forum's refresh" : "";
    state += has("titleleftwidget") ? ", behind the back bar" : "";
    return state;
}

int PluginJourney::postsAnswered(const QString& key,
                                 const std::function<bool(const standin::Post&, const standin::Request&)>& wanted)
{
    const auto lock = m_services.server.lock();
    const QList<standin::Request> asked = m_services.server.requests(key);
    // -1 means that nothing was asked under the key, while 0 is a reply without posts.
    if (asked.isEmpty())
        return -1;
    const standin::Request& latest = asked.last();
    const standin::FeedView view(m_services.feed.state(), latest);
    const QJsonObject page = view.pageWithStickies(
        view.publicPosts([&](const standin::Post& post) { return !wanted || wanted(post, latest); }));
    // Sticky posts come in an array of their own: 10 statuses and 2 sticky ones give 12.
    return int(page["statuses"].toArray().size() + page["stickyStatuses"].toArray().size());
}

QStringList PluginJourney::likersListed(const QString& statusId)
{
    const auto lock = m_services.server.lock();
    const auto found = m_services.feed.state().posts(
        [&statusId](const standin::Post& post) { return QString::number(post.id) == statusId; });
    // The likes are copied into the result before the lock is released.
    return found.isEmpty() ? QStringList() : found.first()->likes;
}

int PluginJourney::commentsKept(const QString& statusId)
{
    const auto lock = m_services.server.lock();
    const auto found = m_services.feed.state().posts(
        [&statusId](const standin::Post& post) { return QString::number(post.id) == statusId; });
    return found.isEmpty() ? -1 : int(found.first()->comments.size());
}

QList<PluginJourney::Request> PluginJourney::requests()
{
    QCoreApplication::sendPostedEvents(&m_host);
    return m_requests;
}

void PluginJourney::clearRequests()
{
    // Delivering first matters: an event still queued after the clear would turn up in the next
    // requests().
    QCoreApplication::sendPostedEvents(&m_host);
    m_requests.clear();
}

bool PluginJourney::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_host && event->type() == BaseEvent::eventType) {
        if (const auto* request = dynamic_cast<const BaseEvent*>(event))
            m_requests.append(
                {request->code(), request->receiverId(), request->senderId(), request->isAsync(), request->data()});
    }
    // False lets the event travel on to the host, which still has to answer it.
    return false;
}
