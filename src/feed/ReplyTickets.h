// Tells the answer to the latest request for a list from the answers to earlier requests that it replaced. A call to
// the services carries no id of its own, but every result echoes the feed's kind that its request was sent with: a
// list's request goes with a ticket in place of that kind, and only the list's latest ticket is welcome back.
#pragma once

#include <QHash>
#include <QString>

class ReplyTickets
{
public:
    /// The feed's own kind (SendReqType): both feeds' results come over the same signals, and a ticket tells whose
    /// request it answers.
    explicit ReplyTickets(int feed);

    /// The kind to send a new request for the list with. Any earlier request for the list is replaced.
    int issue(const QString& list);
    /// Whether a result of this kind answers the list's latest request.
    bool isLatest(const QString& list, int kind) const;
    /// The kind that the list's latest request went with, or the feed's own kind before any request.
    int latest(const QString& list) const { return m_latest.value(list, m_feed); }
    /// Whether a result of this kind answers a request that this feed sent with a ticket, the latest or not.
    bool isOwnTicket(int kind) const { return isTicket(kind) && (kind - firstTicket) % feeds == m_feed; }
    /// Whether a result of this kind answers a request that either feed sent with a ticket.
    static constexpr bool isTicket(int kind) { return kind >= firstTicket; }

private:
    /// Above the feeds' own kinds, and the few that a controller sends in their place.
    static constexpr int firstTicket = 16;
    static constexpr int feeds = 2;

    int m_feed;
    QHash<QString, int> m_latest;
};
