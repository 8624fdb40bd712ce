/*
 * Answers three requests about the notices in the shared feed: counting a user's unread ones,
 * marking them all read, and listing them page by page. The list holds the notices of all users,
 * so each handler filters by receiver. Counting changes nothing, while listing and marking both
 * set isRead, so a listing lowers the next count. The listing walks the list backwards and so
 * relies on the newest notices standing last.
 */
#include "services/social/FeedEndpoints.h"

#include "services/Company.h"
#include "services/social/FeedView.h"

namespace standin {
namespace {

Reply countUnread(Feed& feed, const Request& request)
{
    const QString user = feed.company().userOf(request);
    int count = 0;
    QString latestSender;
    for (const Notice& notice : qAsConst(feed.notices)) {
        if (notice.receiver == user && !notice.isRead) {
            ++count;
            // Overwritten at each unread notice, so the photo sent is that of the last one's
            // sender.
            latestSender = notice.sender;
        }
    }
    return doneWithData({{"countNotice", count}, {"imgId", feed.company().photoOf(latestSender)}});
}

Reply markRead(Feed& feed, const Request& request)
{
    const QString user = feed.company().userOf(request);
    for (Notice& notice : feed.notices) {
        if (notice.receiver == user)
            notice.isRead = true;
    }
    return done();
}

/// Newest first. What has been listed counts as read.
Reply list(Feed& feed, const Request& request)
{
    const FeedView view(feed, request);
    if (view.isShutOut())
        return refuse(Refusal::Blacklisted);

    const qint64 lastId = numberIn(request, "lastId");
    const bool isForum = flagIn(request, "isForum");
    const int pageSize = pageSizeIn(request);
    QJsonArray page;
    for (auto notice = feed.notices.rbegin(); notice != feed.notices.rend() && page.size() < pageSize; ++notice) {
        // The client passes the last id it holds: with lastId 7 only ids below 7 are due, while 0,
        // also the result of a missing field, starts at the newest.
        const bool isDue = lastId == 0 || notice->id < lastId;
        if (isDue && notice->receiver == view.user() && feed.findPost(notice->post)->isForum() == isForum) {
            notice->isRead = true;
            page << view.notice(*notice);
        }
    }
    return doneWithData({{"notices", page}});
}

} // namespace

void routeNotices(Server& server, Feed& feed)
{
    routeFeedEndpoints(server, feed,
                       {{"clearnotice", markRead}, {"getnoticecontent", list}, {"getnoticecount", countUnread}});
}

} // namespace standin
