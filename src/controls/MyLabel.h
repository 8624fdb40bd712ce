// A plain-text label whose text can be selected and copied through the client's own context menu.
#pragma once

#include <QLabel>

class CMenuEx;

class MyLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MyLabel(QWidget* parent = nullptr);

    /// A tooltip that is never read as markup.
    void setPlainToolTip(const QString& text);
    void setUserValue(int value);
    int userValue() const;

    /// The text with a line feed between every lineLength characters.
    static QString splitIntoLines(const QString& text, int lineLength);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void slot_myCopy();
    void slot_setSelectAll();

private:
    CMenuEx* m_menu = nullptr;
    QAction* m_copyAction = nullptr;
    int m_userValue = 0;
};
