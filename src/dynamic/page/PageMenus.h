// The native menus for a picture, a text and an input of a feed page, and what their actions do there.
#pragma once

#include <QObject>

class CMenuEx;
class FeedWebView;
class QAction;
class QMenu;

class PageMenus : public QObject
{
    Q_OBJECT

public:
    PageMenus(FeedWebView* view, QObject* parent);

    /// A menu of the page's kind with the actions, which the owner keeps; it goes when the owner does.
    static CMenuEx* newMenu(QObject* owner, const QList<QAction*>& actions);
    /// Shows the menu at the pointer, as every menu of the page.
    static void popUp(QMenu* menu);

    void showPictureMenu(const QString& picturePath);
    void showTextMenu(const QString& selectedText, const QString& elementId, bool offerFavourite);
    void showInputMenu(const QString& selectedText, const QString& elementId, const QString& content);

signals:
    void signal_favourite();
    void signal_viewPicture(const QString& picturePath);
    void signal_savePicture(const QString& picturePath);

private slots:
    void slot_picMenuClick(QAction* action);
    void slot_textMenuClick(QAction* action);
    void slot_inputMenuClick(QAction* action);

private:
    void copySelection() const;
    void selectElement();

    FeedWebView* m_view;

    CMenuEx* m_pictureMenu;
    QAction* m_lookupOriginalPic;
    QAction* m_saveAs;
    QAction* m_favoritePic;

    CMenuEx* m_textMenu;
    QAction* m_copyText;
    QAction* m_selectAllText;
    QAction* m_favoriteText;

    CMenuEx* m_inputMenu;
    QAction* m_copyInput;
    QAction* m_selectAllInput;
    QAction* m_pasteInput;

    QString m_picturePath;
    QString m_selectedText;
    QString m_elementId;
};
