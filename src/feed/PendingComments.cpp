/*
 * Keeps, for each post, the boxes that await an answer, each with its own deadline. sent() adds a
 * box, isPending() ignores those past their deadline, and answered() removes one. Nothing removes
 * a box when its deadline passes; it stays until an answer, another sent() for it or clear().
 */
#include "feed/PendingComments.h"

#include <algorithm>

PendingComments::PendingComments(std::chrono::milliseconds limit)
    : m_limit(limit)
{
}

bool PendingComments::isPending(const QString& post, const QString& box) const
{
    // value() adds no entry for an unknown post, as operator[] would.
    const QList<Sent> sent = m_boxes.value(post);
    return std::any_of(sent.cbegin(), sent.cend(),
                       [&box](const Sent& one) { return one.box == box && !one.answerDue.hasExpired(); });
}

void PendingComments::sent(const QString& post, const QString& box)
{
    QList<Sent>& sent = m_boxes[post];
    // One whose answer is overdue gives way to the new one.
    sent.erase(std::remove_if(sent.begin(), sent.end(), [&box](const Sent& one) { return one.box == box; }),
               sent.end());
    sent.append({box, QDeadlineTimer(m_limit)});
}

void PendingComments::answered(const QString& post, const QString& box)
{
    const auto found = m_boxes.find(post);
    if (found == m_boxes.end())
        return;
    QList<Sent>& sent = *found;
    // A named box that is not in the list frees nothing. After boxes A and B were sent, an answer
    // without a name frees A and leaves B pending.
    const auto named = std::find_if(sent.begin(), sent.end(), [&box](const Sent& one) { return one.box == box; });
    if (named != sent.end())
        sent.erase(named);
    else if (box.isEmpty() && !sent.isEmpty())
        sent.removeFirst();
    // A post keeps its entry only while it has boxes.
    if (sent.isEmpty())
        m_boxes.erase(found);
}
