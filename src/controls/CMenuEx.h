// The pop-up menu in the client's light palette, on which a right click triggers nothing.
#pragma once

#include <QMenu>

class CMenuEx : public QMenu
{
    Q_OBJECT

public:
    enum MenuStyle { WithIcons = 0, WithCheckMarks = 1, TextOnly = 2 };

    explicit CMenuEx(QWidget* parent = nullptr);
    explicit CMenuEx(const QString& title, QWidget* parent = nullptr);

    /// An unknown kind counts as TextOnly, which is how a menu starts.
    void setMenuStyle(int kind);

    /// The sheet of a kind in design pixels, for edits that open Qt's standard menu.
    static QString menuStyleSheet(int kind);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
