#include "services/IdSequence.h"

#include "services/Seed.h"

#include <algorithm>

namespace standin {

IdSequence::IdSequence(qint64 last)
    : m_last(last)
{
}

qint64 IdSequence::next()
{
    m_last = m_isSeeding ? m_last + 1 : std::max(m_last + 1, now());
    return m_last;
}

} // namespace standin
