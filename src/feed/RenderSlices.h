// Renders the items of large replies a slice at a time, giving the event loop a turn between slices, so that a reply
// of any size keeps the host's window responsive. Each reply belongs to a view: its items render in the order they
// came, only while that view is in front; they wait while the view lies behind the one in front, and are dropped once
// it can no longer come back or its list starts again. A page's worth renders at once, as a usual reply always did,
// unless its items are so large that it would keep the event loop too long.
#pragma once

#include <QList>
#include <QObject>
#include <QQueue>
#include <QTimer>

#include <functional>
#include <memory>

class RenderSlices : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void()>;
    enum class Turn { Now, Later, Never };
    /// Where a view stands: in front, behind it (the way back leads to it) or gone.
    using TurnOf = std::function<Turn(const QString& view)>;

    explicit RenderSlices(TurnOf turnOf, QObject* parent = nullptr);

    /// One step for each item, in the list's order. The steps share the list: copying every item into its own step
    /// held up a reply of thousands before its first slice.
    template <typename Item, typename Render>
    static QList<Step> stepsFor(const QList<Item>& items, Render render)
    {
        const auto shared = std::make_shared<const QList<Item>>(items);
        QList<Step> steps;
        steps.reserve(items.size() + 1);
        for (int at = 0; at < items.size(); ++at)
            steps.append([render, shared, at] { render(shared->at(at)); });
        return steps;
    }

    /// Queues the steps of one reply behind those still waiting. When no slice is due, a first slice runs before
    /// this returns.
    void add(const QString& view, QList<Step> steps);
    /// The view's list starts again: what waits for it is dropped.
    void restart(const QString& view);
    void dropAll();
    /// A view came to the front again: its waiting steps go on.
    void resume();
    bool isIdle() const { return m_replies.isEmpty(); }
    /// A slice runs at a coming turn of the event loop; steps whose view lies behind wait without one.
    bool hasSliceDue() const { return m_nextSlice.isActive(); }

private:
    struct Reply
    {
        QString view;
        QQueue<Step> steps;
    };

    void runSlice();
    /// Drops the replies of views that are gone; -1 when no reply's view is in front.
    int nextRunnable();

    TurnOf m_turnOf;
    QList<Reply> m_replies;
    QTimer m_nextSlice;
    bool m_running = false;
};
