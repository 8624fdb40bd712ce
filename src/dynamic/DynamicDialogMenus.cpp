/*
 * Builds the dialog's context menus in one go and pops them up on request. A menu tied to a post
 * first stores that post's id in m_contextItem, because the later choice arrives without an id and
 * collectMenuItem reads it from there. The refresh choice requests nothing itself: it tidies the
 * new-content marks and has the checked tab emit its click again.
 */
#include "dynamic/DynamicDialog.h"

#include "common/Constants.h"
#include "common/Dpi.h"
#include "controls/CMenuEx.h"
#include "controls/CPushButtonIconEx.h"
#include "dynamic/page/FeedWebView.h"
#include "dynamic/page/PageMenus.h"
#include "host/MurmelEventProcess.h"
#include "ui_DynamicDialog.h"

#include <QAction>
#include <QLabel>

namespace {

// An id that contains this turns off the last argument of showTextMenu: "COMMENTCONTENT_17" gives
// false, "box_17" gives true.
const QLatin1String commentContentPrefix("COMMENTCONTENT_");

} // namespace

void DynamicDialog::createMenus()
{
    m_menus = new PageMenus(page(), this);
    connect(m_menus, &PageMenus::signal_favourite, this, &DynamicDialog::collectMenuItem);
    connect(m_menus, &PageMenus::signal_viewPicture, this, &DynamicDialog::slot_viewImage);
    connect(m_menus, &PageMenus::signal_savePicture, this, [this](const QString& path) { savePicture(path, true); });

    // Reporting is the service's to offer; the menu is shown, and its choices change nothing.
    m_reportMenu = PageMenus::newMenu(
        this, {new QAction(tr("屏蔽此人动态")), new QAction(tr("举报该动态")), new QAction(tr("投诉此人"))});

    auto* const refresh = new QAction(QObject::tr("refresh"));
    m_refreshMenu = PageMenus::newMenu(this, {refresh});
    connect(m_refreshMenu, &QMenu::triggered, this, &DynamicDialog::slot_refreashMenuClick);

    m_transmitVote = new QAction(QObject::tr("transmit"));
    m_shareVote = new QAction(QObject::tr("shareToFriends"));
    m_voteMenu = PageMenus::newMenu(this, {m_transmitVote, m_shareVote, new QAction(QObject::tr("favorite"))});
    connect(m_voteMenu, &QMenu::triggered, this, &DynamicDialog::slot_voteMenuClick);

    // The menu has a single entry, so its trigger can go straight to collectMenuItem without
    // asking which action was chosen.
    m_videoMenu = PageMenus::newMenu(this, {new QAction(QObject::tr("favorite"))});
    connect(m_videoMenu, &QMenu::triggered, this, &DynamicDialog::collectMenuItem);
}

void DynamicDialog::slot_showImageMenu(const QString& picPath, const QString& dynamicId)
{
    m_contextItem = dynamicId;
    m_menus->showPictureMenu(picPath);
}

void DynamicDialog::slot_showTextMenu(const QString& selectedText, const QString& id)
{
    m_contextItem = id;
    m_menus->showTextMenu(selectedText, id, !id.contains(commentContentPrefix));
}

void DynamicDialog::slot_showInputMenu(const QString& selectedText, const QString& id, const QString& content)
{
    m_menus->showInputMenu(selectedText, id, content);
}

void DynamicDialog::showReportMenu()
{
    PageMenus::popUp(m_reportMenu);
}

void DynamicDialog::showRefreshMenu()
{
    PageMenus::popUp(m_refreshMenu);
}

void DynamicDialog::showVideoMenu(const QString& itemId)
{
    // Must be set before the pop-up: collectMenuItem strips a leading "box_" or "show_" from it,
    // so "box_42" is collected as "42".
    m_contextItem = itemId;
    PageMenus::popUp(m_videoMenu);
}

void DynamicDialog::slot_refreashMenuClick()
{
    QWidget* const container = m_ui->webViewWidget;
    const auto dropBelowTabs = [container] {
        if (container->y() == 0)
            container->move(container->x(), dpiScale(SharedSize::tabRowHeight));
    };
    // The badge stands for both marks, so it goes out only when the other one is absent or hidden
    // too.
    const auto clearBadgeUnless = [](const QLabel* other) {
        if (!other || other->isHidden())
            MurmelEventProcess::setNewContentBadge(false);
    };

    // The moments tab has to be visible as well as checked; if it is hidden, the other two tabs
    // are tried instead.
    if (m_ui->pbtnMoment->isChecked() && m_ui->pbtnMoment->isVisible()) {
        dropBelowTabs();
        m_ui->pbtnMoment->emitClicked();
        if (m_momentsMark) {
            m_momentsMark->hide();
            clearBadgeUnless(m_squareMark);
        }
    } else if (m_ui->pbtnHotSort->isChecked()) {
        dropBelowTabs();
        m_ui->pbtnHotSort->emitClicked();
    } else if (m_ui->pbtnTimeSort->isChecked()) {
        dropBelowTabs();
        if (m_squareMark) {
            m_squareMark->hide();
            clearBadgeUnless(m_momentsMark);
        }
        m_ui->pbtnTimeSort->emitClicked();
    }
}
