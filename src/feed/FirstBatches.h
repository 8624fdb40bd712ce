// Which views of a feed page wait for the first batch of their list, and which had it come while another view was in
// front, so that it never reached the page: the way back to such a view asks for its list again rather than show it
// blank, and shows one that is still on its way as loading.
#pragma once

#include <QSet>
#include <QString>

#include <algorithm>

class FirstBatches
{
public:
    /// A first batch goes out: whatever came of an earlier one no longer counts.
    void asked(const QString& view)
    {
        m_awaited.insert(view);
        m_missed.remove(view);
    }

    /// A result for the view came, and reached the page only if the view was in front.
    void answered(const QString& view, bool inFront)
    {
        if (m_awaited.remove(view) && !inFront)
            m_missed.insert(view);
    }

    bool awaits(const QString& view) const { return m_awaited.contains(view); }
    bool missed(const QString& view) const { return m_missed.contains(view); }

    /// An awaited view whose key starts so, for a result that names its view only in part; empty when none does.
    QString awaitedStartingWith(const QString& start) const
    {
        const auto found = std::find_if(m_awaited.cbegin(), m_awaited.cend(),
                                        [&start](const QString& view) { return view.startsWith(start); });
        return found == m_awaited.cend() ? QString() : *found;
    }

    void clear()
    {
        m_awaited.clear();
        m_missed.clear();
    }

private:
    QSet<QString> m_awaited;
    QSet<QString> m_missed;
};
