// The search box: a one-line input whose search glyph turns into a clear button once there is text.
#pragma once

#include "controls/LineEditWrapper.h"

class QLabel;

class CSearchLineEditEx : public LineEditWrapper
{
    Q_OBJECT

public:
    enum SearchButtonMode { WithSearchButton = 1 };

    explicit CSearchLineEditEx(QWidget* parent = nullptr);

    /// Shows the glyph, whatever the argument.
    void enableSearchButton(bool = true);
    /// WithSearchButton shows the glyph; other modes do nothing.
    void setSearchButtonMode(int mode);
    /// False leaves the glyph's place blank while the box is empty.
    void setShowSearchGlyph(bool show);
    /// Empties the box and takes its focus away without emitting textChanged().
    void clearSilently();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// A box that holds text got the focus.
    void signal_setSelectAll();

protected slots:
    void slot_TextChanged(const QString& text) override;

private slots:
    void slot_changeSearchBtnImg(const QString& text);
    void slot_setSelectAll();

private:
    QLabel* m_iconLabel = nullptr;
    bool m_emitEmptyText = true;
    bool m_showSearchGlyph = true;
};
