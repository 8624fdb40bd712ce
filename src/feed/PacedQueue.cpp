/*
 * enqueue() starts the timer, and each tick() emits the oldest key or, finding none, stops it.
 * Even the first key waits one interval. m_order and m_waiting always hold the same keys.
 */
#include "feed/PacedQueue.h"

#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto pace = 1000ms;

} // namespace

PacedQueue::PacedQueue(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &PacedQueue::tick);
}

void PacedQueue::enqueue(const QString& key)
{
    if (!m_waiting.contains(key)) {
        m_waiting.insert(key);
        m_order.enqueue(key);
    }
    // Starting a running timer again would put off the next key with every call.
    if (!m_timer->isActive())
        m_timer->start(pace);
}

void PacedQueue::tick()
{
    if (m_order.isEmpty()) {
        m_timer->stop();
        return;
    }
    const QString key = m_order.dequeue();
    // Done before the signal, so that a slot may queue the same key again.
    m_waiting.remove(key);
    emit signal_due(key);
}

#include "moc_PacedQueue.cpp"
