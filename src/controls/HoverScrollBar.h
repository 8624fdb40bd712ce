// Gives a list the thin vertical scroll bar whose handle shows only while the mouse is inside the list.
#pragma once

#include <QObject>

class QAbstractScrollArea;

/// Styles the bar alone, so the list keeps its own sheet. The list owns it.
class HoverScrollBar : public QObject
{
public:
    explicit HoverScrollBar(QAbstractScrollArea* list);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_bar;
};
