// The two feed pages as the program drives them, for the benchmarks that hand them records.
#pragma once

#include "data/DynamicResponseData.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QWebView;

namespace standin {
struct Services;
}

/// One feed's page as the program drives it. The records arrive as the service clients hand them over, or as the
/// list service answers the page.
struct FeedPage
{
    QWebView* view;
    /// Shows the page's first list, which it asks the list service for.
    std::function<void()> open;
    std::function<void(const QList<DynamicResponseData>&)> deliver;
    QString pageFile;
    bool forum;
};

FeedPage momentsPage(standin::Services& services);
FeedPage forumPage(standin::Services& services);

/// The list service answers the next request with this body, and every later one with an empty list.
void answerNextList(standin::Services& services, const QByteArray& body);

/// Serves the event loop for the time.
void wait(int milliseconds);
/// Lets the requests that a page started end, so that their replies do not fall into a measurement.
void settle();
/// As settle, and lets the page finish taking out the long list that it showed before, which it does a part at a
/// time, so that this work too stays out of a measurement.
void settle(const FeedPage& page);
/// The posts in the page's main list.
int postCount(QWebView* view);

inline const QString postSelector = ".feed-main .post";
/// A script that makes the engine lay the page out.
inline const QString layout = "document.body.offsetHeight";
