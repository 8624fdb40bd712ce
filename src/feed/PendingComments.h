// The comment boxes whose comment is on its way to the services, so that a second click there posts nothing more.
#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QString>

#include <chrono>

/// A box is named by its page; the post is the id that the answer comes back with.
class PendingComments
{
public:
    /// Longer than the transport waits for an answer. A box whose answer never comes, as after an expired login,
    /// takes comments again after it.
    static constexpr std::chrono::milliseconds answerLimit{30'000};

    explicit PendingComments(std::chrono::milliseconds limit = answerLimit);

    bool isPending(const QString& post, const QString& box) const;
    void sent(const QString& post, const QString& box);
    /// Frees the box that the answer names. A failure names none: it frees the post's box sent first.
    void answered(const QString& post, const QString& box = {});
    /// The boxes are gone with the view or the page: what they send next is a comment of its own.
    void clear() { m_boxes.clear(); }

private:
    struct Sent
    {
        QString box;
        QDeadlineTimer answerDue;
    };

    std::chrono::milliseconds m_limit;
    QHash<QString, QList<Sent>> m_boxes; ///< By post, the oldest first.
};
