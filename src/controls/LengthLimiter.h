// Keeps the text of an edit within a length, by dropping the end of what was typed or pasted.
#pragma once

#include <QObject>

#include <limits>

class QLineEdit;
class QTextEdit;

/// Owned by its edit. There is no limit until setLimit().
class LengthLimiter : public QObject
{
    Q_OBJECT

public:
    enum class Unit {
        Characters,
        DisplayUnits ///< A Chinese character counts twice.
    };

    explicit LengthLimiter(QLineEdit* edit);
    explicit LengthLimiter(QTextEdit* edit);

    /// Also cuts the text that the edit holds already.
    void setLimit(int limit, Unit unit);

signals:
    /// Emitted once for each change of the edit's text, when the text is within the limit.
    void signal_textChanged();

private slots:
    void slot_editChanged();

private:
    /// Returns whether anything had to go.
    bool cutExcess();

    QLineEdit* m_lineEdit = nullptr;
    QTextEdit* m_textEdit = nullptr;
    int m_limit = std::numeric_limits<int>::max();
    Unit m_unit = Unit::DisplayUnits;
    bool m_cutting = false;
};
