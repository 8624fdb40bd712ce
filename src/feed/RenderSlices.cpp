#include "feed/RenderSlices.h"

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

/// A slice renders at least a page of the service's usual size, so that such a reply shows as it arrives.
constexpr int stepsAlwaysRun = 20;
/// Past that, a slice ends once it has kept the event loop this long.
constexpr qint64 sliceMilliseconds = 30;
/// Posts with thousands of pictures or megabytes of text make even a page's worth long: a slice ends after this,
/// however few steps it ran.
constexpr qint64 longestSliceMilliseconds = 200;

} // namespace

RenderSlices::RenderSlices(TurnOf turnOf, QObject* parent)
    : QObject(parent)
    , m_turnOf(std::move(turnOf))
{
    m_nextSlice.setSingleShot(true);
    m_nextSlice.setInterval(0ms);
    connect(&m_nextSlice, &QTimer::timeout, this, &RenderSlices::runSlice);
}

void RenderSlices::add(const QString& view, QList<Step> steps)
{
    if (steps.isEmpty())
        return;
    m_replies.append({view, QQueue<Step>(std::move(steps))});
    if (!m_running && !m_nextSlice.isActive())
        runSlice();
}

void RenderSlices::restart(const QString& view)
{
    m_replies.erase(
        std::remove_if(m_replies.begin(), m_replies.end(), [&](const Reply& reply) { return reply.view == view; }),
        m_replies.end());
}

void RenderSlices::dropAll()
{
    m_replies.clear();
    m_nextSlice.stop();
}

void RenderSlices::resume()
{
    if (!m_replies.isEmpty() && !m_running)
        m_nextSlice.start();
}

int RenderSlices::nextRunnable()
{
    for (int at = 0; at < m_replies.size();) {
        switch (m_turnOf(m_replies[at].view)) {
        case Turn::Now:
            return at;
        case Turn::Later:
            ++at;
            break;
        case Turn::Never:
            m_replies.removeAt(at);
            break;
        }
    }
    return -1;
}

void RenderSlices::runSlice()
{
    QElapsedTimer clock;
    clock.start();
    m_running = true;
    int stepsRun = 0;
    int at = -1;
    const auto due = [&] {
        const qint64 elapsed = clock.elapsed();
        return elapsed < longestSliceMilliseconds && (stepsRun < stepsAlwaysRun || elapsed < sliceMilliseconds);
    };
    while (due() && (at = nextRunnable()) >= 0) {
        // Taken out before it runs: a step may restart views.
        const Step step = m_replies[at].steps.dequeue();
        if (m_replies[at].steps.isEmpty())
            m_replies.removeAt(at);
        step();
        ++stepsRun;
    }
    m_running = false;
    // Replies whose views lie behind wait for resume().
    if (nextRunnable() >= 0)
        m_nextSlice.start();
}

#include "moc_RenderSlices.cpp"
