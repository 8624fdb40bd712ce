// The ids of one kind of record that the services make: they grow, and after the seed no later run gives one again.
#pragma once

#include <QtGlobal>

namespace standin {

/// The seed is numbered one by one, so that its records have the same ids in every run. What comes after it takes
/// the milliseconds since the epoch, or one more than the last id where that is more: the services forget what the
/// pages wrote when they end, and a page that still shows a post from before a restart would take a new post of the
/// same id for that one. The lists are paged by id, so the ids follow the time.
class IdSequence
{
public:
    explicit IdSequence(qint64 last = 0);

    qint64 next();
    /// The seed is in: the ids from now on follow the clock.
    void seeded() { m_isSeeding = false; }

private:
    qint64 m_last;
    bool m_isSeeding = true;
};

} // namespace standin
