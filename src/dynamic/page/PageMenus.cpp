/*
 * Builds three context menus once and reuses them for each request from the page. A show function
 * stores the picture, selection or element concerned, adjusts the actions and opens the menu at
 * the pointer. The menu's triggered signal carries only the action, so the slots work from those
 * stored values. They then change the clipboard, call into the page through the view, or emit a
 * signal for the owner.
 */
#include "dynamic/page/PageMenus.h"

#include "controls/CMenuEx.h"
#include "controls/Placement.h"
#include "dynamic/page/FeedWebView.h"
#include "dynamic/page/PictureSaving.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>

// Adding an action to a menu does not hand over ownership, so each action is given the owner as
// its parent.
CMenuEx* PageMenus::newMenu(QObject* owner, const QList<QAction*>& actions)
{
    // Without a parent the menu is a window of its own, above the page.
    auto* const menu = new CMenuEx;
    menu->setMenuStyle(CMenuEx::TextOnly);
    for (QAction* action : actions) {
        action->setParent(owner);
        menu->addAction(action);
    }
    // The menu has no parent to delete it, so the owner's destruction has to; without this
    // connection it would leak.
    QObject::connect(owner, &QObject::destroyed, menu, &QObject::deleteLater);
    return menu;
}

PageMenus::PageMenus(FeedWebView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_lookupOriginalPic(new QAction(QObject::tr("lookupOriginalPic")))
    , m_saveAs(new QAction(QObject::tr("saveas")))
    , m_favoritePic(new QAction(QObject::tr("favorite")))
    , m_copyText(new QAction(QObject::tr("copy")))
    , m_selectAllText(new QAction(QObject::tr("selectAll")))
    , m_favoriteText(new QAction(QObject::tr("favorite")))
    , m_copyInput(new QAction(QObject::tr("copy")))
    , m_selectAllInput(new QAction(QObject::tr("selectAll")))
    , m_pasteInput(new QAction(QObject::tr("paste")))
{
    // The menus are filled here, after the initialiser list has created the actions they take.
    m_pictureMenu = newMenu(this, {m_lookupOriginalPic, m_saveAs, m_favoritePic});
    m_textMenu = newMenu(this, {m_copyText, m_selectAllText, m_favoriteText});
    m_inputMenu = newMenu(this, {m_copyInput, m_selectAllInput, m_pasteInput});
    connect(m_pictureMenu, &QMenu::triggered, this, &PageMenus::slot_picMenuClick);
    connect(m_textMenu, &QMenu::triggered, this, &PageMenus::slot_textMenuClick);
    connect(m_inputMenu, &QMenu::triggered, this, &PageMenus::slot_inputMenuClick);
}

void PageMenus::popUp(QMenu* menu)
{
    Placement::popUpAt(menu, QCursor::pos());
}

void PageMenus::showPictureMenu(const QString& picturePath)
{
    // A picture without a source gets no menu, since no action would have anything to work on.
    if (picturePath.isEmpty())
        return;
    m_picturePath = picturePath;
    popUp(m_pictureMenu);
}

void PageMenus::showTextMenu(const QString& selectedText, const QString& elementId, bool offerFavourite)
{
    m_elementId = elementId;
    // Copy is disabled without a selection, so the text kept from an earlier menu cannot be copied
    // by this one.
    m_copyText->setEnabled(!selectedText.isEmpty());
    if (!selectedText.isEmpty())
        m_selectedText = selectedText;
    m_favoriteText->setVisible(offerFavourite);
    popUp(m_textMenu);
}

void PageMenus::showInputMenu(const QString& selectedText, const QString& elementId, const QString& content)
{
    m_elementId = elementId;
    m_copyInput->setEnabled(!selectedText.isEmpty());
    if (!selectedText.isEmpty())
        m_selectedText = selectedText;
    // Select all depends on the input's whole content, not on the selection: an input with text
    // but no selection offers it while copy stays disabled.
    m_selectAllInput->setEnabled(!content.isEmpty());
    const QMimeData* const clipboard = QGuiApplication::clipboard()->mimeData();
    // mimeData() can return null, hence the check before its text is read.
    m_pasteInput->setEnabled(clipboard && !clipboard->text().isEmpty());
    popUp(m_inputMenu);
}

void PageMenus::slot_picMenuClick(QAction* action)
{
    if (action == m_saveAs) {
        // Only saving needs a file path, so the page's source is decoded here; the viewer gets it
        // as the page gave it.
        m_picturePath = picturePathFromPage(m_picturePath);
        emit signal_savePicture(m_picturePath);
    } else if (action == m_lookupOriginalPic) {
        emit signal_viewPicture(m_picturePath);
    } else if (action == m_favoritePic) {
        emit signal_favourite();
    }
}

void PageMenus::slot_textMenuClick(QAction* action)
{
    if (action == m_copyText)
        copySelection();
    else if (action == m_selectAllText)
        selectElement();
    else if (action == m_favoriteText)
        emit signal_favourite();
}

void PageMenus::slot_inputMenuClick(QAction* action)
{
    if (action == m_copyInput)
        copySelection();
    else if (action == m_selectAllInput)
        selectElement();
    else if (action == m_pasteInput)
        m_view->triggerPageAction(QWebPage::Paste);
}

void PageMenus::copySelection() const
{
    QClipboard* const clipboard = QGuiApplication::clipboard();
    // Data this application put on the clipboard earlier is dropped before the new content is set,
    // as replaceClipboard() does for pastes.
    if (clipboard->ownsClipboard())
        clipboard->clear();
    auto* const content = new QMimeData;
    content->setText(m_selectedText);
    clipboard->setMimeData(content);
}

void PageMenus::selectElement()
{
    // The page's own script does the selecting, by element id. The view ignores the call while no
    // page is loaded.
    m_view->call("selectAll", m_elementId);
}

#include "moc_PageMenus.cpp"
