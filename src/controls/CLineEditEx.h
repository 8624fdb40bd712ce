// The skinned one-line input, with an optional delete button at its right end.
#pragma once

#include "controls/LineEditWrapper.h"

class CIconButtonEx;
class QLabel;

class CLineEditEx : public LineEditWrapper
{
    Q_OBJECT

public:
    explicit CLineEditEx(QWidget* parent = nullptr);

    void enableDeleteButton();
    /// Does nothing before enableDeleteButton().
    void setDeleteButtonVisible(bool visible);

    /// This field has no search glyph, so these two change nothing. CSearchLineEditEx has one.
    void enableSearchButton(int) {}
    void enableSearchButtonFor(int) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void signal_foucsout();
    /// The delete button was clicked; the text is left to the receiver.
    void signal_delete();

private:
    CIconButtonEx* m_deleteButton = nullptr;
    QLabel* m_separatorLabel = nullptr;
};
