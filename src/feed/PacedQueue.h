// Hands out queued keys one a second, so that a page of posts does not start dozens of transfers at once.
#pragma once

#include <QObject>
#include <QQueue>
#include <QSet>

class QTimer;

class PacedQueue : public QObject
{
    Q_OBJECT

public:
    explicit PacedQueue(QObject* parent = nullptr);

    /// A key that is still waiting is not queued again.
    void enqueue(const QString& key);

signals:
    void signal_due(const QString& key);

private:
    void tick();

    QQueue<QString> m_order;
    QSet<QString> m_waiting;
    QTimer* m_timer;
};
