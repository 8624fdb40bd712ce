#include "feed/ReplyTickets.h"

#include "api/FeedCodes.h"

#include <limits>

namespace {

static_assert(!ReplyTickets::isTicket(SendReqType::Moments) && !ReplyTickets::isTicket(SendReqType::Forum));

/// Tickets are told apart across lists, and across stores that start again: they come from one count.
int issued = 0;

} // namespace

ReplyTickets::ReplyTickets(int feed)
    : m_feed(feed)
{
    Q_ASSERT(feed >= 0 && feed < feeds);
}

int ReplyTickets::issue(const QString& list)
{
    if (issued == (std::numeric_limits<int>::max() - firstTicket) / feeds)
        issued = 0;
    const int ticket = firstTicket + issued++ * feeds + m_feed;
    m_latest.insert(list, ticket);
    return ticket;
}

bool ReplyTickets::isLatest(const QString& list, int kind) const
{
    return isOwnTicket(kind) && m_latest.value(list) == kind;
}
