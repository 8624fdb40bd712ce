#include "feed/ReplyTickets.h"

#include "api/FeedCodes.h"

#include <limits>

namespace {

static_assert(!ReplyTickets::isTicket(SendReqType::Moments) && !ReplyTickets::isTicket(SendReqType::Forum));

/// Tickets are told apart across lists, and across stores that start again: they come from one count.
int nextTicket = 0;

} // namespace

int ReplyTickets::issue(const QString& list)
{
    if (nextTicket < firstTicket || nextTicket == std::numeric_limits<int>::max())
        nextTicket = firstTicket;
    const int ticket = nextTicket++;
    m_latest.insert(list, ticket);
    return ticket;
}

bool ReplyTickets::isLatest(const QString& list, int kind) const
{
    return isTicket(kind) && m_latest.value(list) == kind;
}
