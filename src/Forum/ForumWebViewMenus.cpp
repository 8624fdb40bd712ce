/*
 * Builds the page's context menus and carries out what is chosen in them. A slot_show... method
 * stores what was clicked in the view's members, adjusts the actions and opens the menu; the
 * matching click slot later compares the action with those in ForumPageMenus and acts on the
 * stored values. The menus are built once and reused, so whatever depends on the click has to be
 * set anew before a menu is shown. Viewing a picture also collects the other pictures of the view
 * in front from its HTML.
 */
#include "Forum/ForumWebView.h"

#include "Forum/ForumKey.h"
#include "Forum/ForumManager.h"
#include "Forum/ForumPageMenus.h"
#include "common/CommonFun.h"
#include "controls/CMenuEx.h"
#include "controls/DialogWindow.h"
#include "controls/ErrorMessage.h"
#include "controls/Placement.h"
#include "data/CUserInfo.h"
#include "dynamic/page/PictureSaving.h"
#include "dynamic/page/ViewInFront.h"
#include "feed/HtmlScanner.h"
#include "host/MurmelEventProcess.h"
#include "ui_ForumWebView.h"

#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <QWebFrame>

namespace {

// The menu has no parent, so whoever asks for it must delete it; ForumPageMenus does so in its
// destructor.
CMenuEx* newMenu()
{
    auto* const menu = new CMenuEx;
    menu->setMenuStyle(CMenuEx::TextOnly);
    return menu;
}

// The action belongs to owner, not to the menu, because adding an action to a widget does not pass
// on ownership.
QAction* addAction(CMenuEx* menu, QObject* owner, const QString& text)
{
    auto* const action = new QAction(text, owner);
    menu->addAction(action);
    return action;
}

void showAtCursor(QMenu* menu)
{
    Placement::popUpAt(menu, QCursor::pos());
}

/// On the lists of many boards a post is stuck within its own board, which is not what they show.
bool showsStickAction(const QString& pageKey)
{
    return pageKey != ForumKey::all && pageKey != ForumKey::timeline && pageKey != ForumKey::essence;
}

// Takes what follows the last slash and undoes the percent encoding, so "images/my%20cat.png"
// gives "my cat.png", the name as it is on disk.
QString sourceFileName(const QString& source)
{
    return QUrl::fromPercentEncoding(source.section('/', -1).toUtf8());
}

} // namespace

// Members are initialised in the order of their declaration, so each menu has to be declared ahead
// of the actions that are added to it. The texts of stick and essence are only initial ones:
// slot_showOperateMenu sets them each time it makes these actions visible.
ForumPageMenus::ForumPageMenus(QObject* owner)
    : operate(newMenu())
    , stick(addAction(operate, owner, QObject::tr("cancelsetessense")))
    , essence(addAction(operate, owner, QObject::tr("setessense")))
    , remove(addAction(operate, owner, QObject::tr("delete")))
    , blacklist(addAction(operate, owner, QObject::tr("addblack")))
    , picture(newMenu())
    , viewPicture(addAction(picture, owner, QObject::tr("lookupOriginalPic")))
    , savePicture(addAction(picture, owner, QObject::tr("saveas")))
    , text(newMenu())
    , textCopy(addAction(text, owner, QObject::tr("copy")))
    , textSelectAll(addAction(text, owner, QObject::tr("selectAll")))
    , input(newMenu())
    , inputCopy(addAction(input, owner, QObject::tr("copy")))
    , inputSelectAll(addAction(input, owner, QObject::tr("selectAll")))
    , inputPaste(addAction(input, owner, QObject::tr("paste")))
    , report(newMenu())
    , refresh(newMenu())
    , refreshPage(addAction(refresh, owner, QObject::tr("refresh")))
    , vote(newMenu())
    , video(newMenu())
{
    // No member keeps these actions, so a click slot cannot tell them apart by pointer as it does
    // with the others.
    for (const char* key : {"notgetsomeonedynamic", "reportdynamic", "complaintsomeone"})
        addAction(report, owner, QObject::tr(key));
    for (const char* key : {"transmit", "shareToFriends"})
        addAction(vote, owner, QObject::tr(key));
}

ForumPageMenus::~ForumPageMenus()
{
    // Deletes the menus alone; the actions go with the owner that was given to the constructor.
    for (CMenuEx* const menu : {operate, picture, text, input, report, refresh, vote, video})
        delete menu;
}

void ForumWebView::initMenus()
{
    // The menu slots use m_menus without a check, so this must run before any of them can be
    // called.
    m_menus = std::make_unique<ForumPageMenus>(this);
}

// Offers the menu to an administrator of the post's board, with all that the page in front allows,
// and to the author of the post, with deletion alone. For anyone else no menu opens.
void ForumWebView::slot_showOperateMenu(const QString& id, const QString& topicalId, const QString& fromUserId,
                                        const QString& isShowStick, const QString& isShowBoutique)
{
    static const QLatin1String operatePrefix("operate_");
    if (!id.startsWith(operatePrefix))
        return;
    // The page's element id carries the post id behind the prefix: "operate_123" gives "123".
    m_operatePostId = id.mid(operatePrefix.size());
    m_operateBoardId = topicalId;

    ForumPageMenus& menus = *m_menus;
    ForumManager* const forum = ForumManager::instance();
    const bool isOwnPost = fromUserId == CommonFun::selfUserId();
    if (forum->getAdminTopicalIds().contains(topicalId)) {
        const bool stuck = isShowStick == QLatin1String("1");
        menus.stick->setText(stuck ? QObject::tr("cancelsetpaneltop") : QObject::tr("setpaneltop"));
        // The data holds the state that a click should bring about, the opposite of the present
        // one. For a stuck post the page passes "1", the text offers to cancel, and the data is
        // false, which slot_operateMenuClick reads as a request to cancel.
        menus.stick->setData(!stuck);
        menus.stick->setVisible(showsStickAction(forum->getCurrentPage()));
        const bool essence = isShowBoutique == QLatin1String("1");
        menus.essence->setText(essence ? QObject::tr("cancelsetessense") : QObject::tr("setessense"));
        menus.essence->setData(!essence);
        menus.essence->setVisible(true);
        // The blacklist shuts out the post's author, which would leave an administrator no way back in.
        menus.blacklist->setVisible(!isOwnPost);
    } else if (isOwnPost) {
        // The actions are shared by all posts, so those left visible by an administrator's menu
        // must be hidden again.
        menus.stick->setVisible(false);
        menus.essence->setVisible(false);
        menus.blacklist->setVisible(false);
    } else {
        return;
    }
    showMenuLeftOfCursor(menus.operate);
}

void ForumWebView::showMenuLeftOfCursor(QMenu* menu)
{
    // Shown before it is placed, since the menu takes its size from the actions visible now and
    // the position is worked out from that size. With the cursor at (800, 900) and a menu of 120
    // by 160, the place is (680, 900), and 900 - 160 = 740 is the other top, which puts the menu's
    // foot at the cursor.
    menu->show();
    const QPoint cursor = QCursor::pos();
    Placement::moveInsideOrTurned(menu, {cursor.x() - menu->width(), cursor.y()}, cursor.y() - menu->height());
}

void ForumWebView::slot_operateMenuClick(QAction* action)
{
    ForumManager* const forum = ForumManager::instance();
    if (action == m_menus->stick) {
        // To stick a post needs more input, so the signal asks for the widget that takes it; to
        // cancel needs none and is requested at once.
        if (action->data().toBool())
            emit signal_showSetStickWidget(m_operatePostId, m_operateBoardId);
        else
            forum->requestSetTop(m_operatePostId, 2, m_operateBoardId, 0);
    } else if (action == m_menus->essence) {
        // The data is true for a post that is not marked yet, so 1 sets the mark and 2 takes it
        // away.
        forum->requestSetEssense(m_operatePostId, action->data().toBool() ? 1 : 2);
    } else if (action == m_menus->remove) {
        ErrorMessage question(QString(), QStringLiteral("确定"));
        placeDialogOver(&question, this);
        question.setButtonTexts(QObject::tr("sure"), QObject::tr("cancel"));
        question.showTitledMessage(QObject::tr("deletedynamic"), QObject::tr("suretodeletedynamic"));
        if (question.accepted)
            forum->requestDeleteDynamic(m_operatePostId);
    } else if (action == m_menus->blacklist) {
        emit signal_showSetBlacListWidget(m_operatePostId, m_operateBoardId);
    }
}

void ForumWebView::slot_showImageMenu(const QString& picPath, const QString& /*dynamicId*/)
{
    // Without a path there is nothing to view or save, and the path stored earlier stays as it
    // was.
    if (picPath.isEmpty())
        return;
    m_picturePath = picPath;
    showAtCursor(m_menus->picture);
}

void ForumWebView::slot_showTextMenu(const QString& selectedText, const QString& id)
{
    m_selectAllId = id;
    // With nothing selected the old m_selectedText remains, but it cannot be copied from here
    // because the action is disabled.
    m_menus->textCopy->setEnabled(!selectedText.isEmpty());
    if (!selectedText.isEmpty())
        m_selectedText = selectedText;
    showAtCursor(m_menus->text);
}

void ForumWebView::slot_showInputMenu(const QString& selectedText, const QString& id, const QString& content)
{
    m_selectAllId = id;
    m_menus->inputCopy->setEnabled(!selectedText.isEmpty());
    if (!selectedText.isEmpty())
        m_selectedText = selectedText;
    m_menus->inputSelectAll->setEnabled(!content.isEmpty());
    // Looks for text only, so a clipboard that holds just a picture leaves pasting disabled.
    m_menus->inputPaste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    showAtCursor(m_menus->input);
}

void ForumWebView::slot_showVedioMenu(const QString& /*vedioId*/)
{
    showAtCursor(m_menus->video);
}

void ForumWebView::slot_textMenuClick(QAction* action)
{
    if (action == m_menus->textCopy)
        setClipboardText(m_selectedText);
    else if (action == m_menus->textSelectAll)
        call("selectAll", m_selectAllId);
}

// Copying uses the text stored when the menu opened, whatever the page has selected by now.
// Pasting is left to the web page's own action, which inserts at the caret.
void ForumWebView::slot_inputMenuClick(QAction* action)
{
    if (action == m_menus->inputCopy)
        setClipboardText(m_selectedText);
    else if (action == m_menus->inputSelectAll)
        call("selectAll", m_selectAllId);
    else if (action == m_menus->inputPaste)
        m_ui->webView->triggerPageAction(QWebPage::Paste);
}

void ForumWebView::setClipboardText(const QString& text)
{
    QClipboard* const clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard())
        clipboard->clear();
    // The clipboard takes ownership of the object, so it must not be deleted or used here
    // afterwards.
    auto* const content = new QMimeData;
    content->setText(text);
    clipboard->setMimeData(content);
}

void ForumWebView::slot_refreashMenuClick(QAction* action)
{
    if (action == m_menus->refreshPage)
        refreshCurrentPage();
}

void ForumWebView::slot_picMenuClick(QAction* action)
{
    if (action == m_menus->viewPicture)
        slot_viewImage(m_picturePath);
    else if (action == m_menus->savePicture)
        savePictureAs(m_picturePath, true);
}

void ForumWebView::slot_viewImage(const QString& strPicPath)
{
    // Restricted to the view in front, so the viewer does not page through pictures of views that
    // lie hidden in the same document.
    const QString html = htmlOfViewInFront(m_ui->webView->page()->mainFrame());
    // The client finds the picture among the others by its path, as they are listed.
    const QString picture = QFileInfo(CommonFun::fromFileUrl(strPicPath)).absoluteFilePath();
    MurmelEventProcess::viewImage(picture, getPicListFromHtml(html));
}

QStringList ForumWebView::getPicListFromHtml(const QString& html)
{
    // The folders below come from the user's data; without it the list is empty.
    const CUserInfo* const user = CommonFun::userInfo();
    if (!user)
        return {};
    // Recognises a post's picture by this translated text inside its tag, so the HTML must have
    // been written with the same translation.
    const QString marker = QObject::tr("doubleclickorginalpic");
    // The closing bracket is left out of the search because the tag may carry attributes. A
    // missing end gives -1, which is less than any start found, so the next check covers that too.
    const qsizetype bodyStart = html.indexOf(QLatin1String("<body"));
    const qsizetype bodyEnd = html.lastIndexOf(QLatin1String("</body>"));
    if (bodyStart < 0 || bodyEnd < bodyStart)
        return {};

    QStringList pictures;
    // Reads the caller's string through a view without copying it, so html must outlive the
    // scanner.
    HtmlScanner scanner(QStringView(html).mid(bodyStart, bodyEnd - bodyStart));
    while (!scanner.atEnd()) {
        const HtmlToken token = scanner.next();
        if (!token.opens("img") || !token.source.contains(marker))
            continue;
        const QString source = token.attribute("src").value_or(QString());
        if (source.isEmpty())
            continue;
        QString candidate;
        // Maps the source to a local file by its kind: the failure picture lies in the message
        // folder, an emoticon's source is used as it stands, and the rest lie in the user's
        // "dynamic" folder. So a source ending in "/a%20b.jpg" becomes ".../dynamic/a b.jpg". Case
        // matters in both tests.
        if (source.contains(QLatin1String("failed.png")))
            candidate = QFileInfo(user->getMsgFileAbsolutePath()).absoluteFilePath() + "/index/images/"
                        + sourceFileName(source);
        else if (!source.contains(QLatin1String("Emotion")))
            candidate = QFileInfo(user->getUserDataPath()).absoluteFilePath() + "/dynamic/" + sourceFileName(source);
        else
            candidate = source;
        // A picture that is not on disk is left out. One that appears twice in the page is listed
        // twice.
        if (QFileInfo::exists(candidate))
            pictures.append(candidate);
    }
    return pictures;
}
