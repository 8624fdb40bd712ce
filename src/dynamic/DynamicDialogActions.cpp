/*
 * Carries out what the user does in the feed page and passes contact changes back into it. The
 * slots for praise, comments, deletions and the contact card stop at checkOffline before they act;
 * opening a chat and the hover card go on without that test. Requests for the feed go through the
 * one DynamicManager, the two deletions only after the user has confirmed. The other way, new
 * pictures and names reach the web page through page()->call.
 */
#include "dynamic/DynamicDialog.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "controls/DialogWindow.h"
#include "controls/ErrorMessage.h"
#include "controls/Placement.h"
#include "data/VcardInfo.h"
#include "dynamic/DeleteComment.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/page/FeedWebView.h"
#include "dynamic/page/PersonCardHover.h"
#include "host/MurmelEventProcess.h"
#include "ui_DynamicDialog.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace {

constexpr int bubbleShift = 135;
constexpr int bubbleGap = 8;

// Works on a copy, so the comment itself keeps its markup. Only blank markup is taken out:
// "&nbsp;<div><br></div>" leaves nothing and counts as empty, "<div>a</div>" leaves "a". Any other
// tag stays in the probe and so counts as content, even without text beside it.
bool commentIsEmpty(const QString& commentHtml)
{
    static const QRegularExpression invisible(QStringLiteral("\\x1b|<br>|<div>|</div>"));
    QString probe = commentHtml;
    // The entity has to go by name, since trimmed() drops real white space but not the text
    // "&nbsp;".
    probe.remove(QLatin1String("&nbsp;")).remove(QLatin1String("<div><br></div>")).remove(invisible);
    return probe.trimmed().isEmpty() || probe == QLatin1String("<br>");
}

} // namespace

void DynamicDialog::slot_praise(const QString& id, const QString& statusId, const QString& uid, const QString& nick)
{
    if (checkOffline())
        return;
    DynamicManager* const manager = DynamicManager::instance();
    // The manager's own record decides between the two, so one slot serves as a toggle. The calls
    // take uid and statusId in a different order, and as all are QString the compiler would not
    // notice a swap.
    if (manager->isPraisedBySelf(statusId))
        manager->cancelPraise(id, uid, statusId);
    else
        manager->praiseDynamic(id, statusId, uid, nick);
}

void DynamicDialog::slot_sendComment(const QString& id, const QString& statusId, const QString& statusUid,
                                     const QString& bereplyuid, const QString& bereplynick, const QString& cmtid,
                                     const QString& commentHtml, const QString& strRemove)
{
    // The box keeps its text until the answer: a second click meanwhile would post it again.
    if (DynamicManager::instance()->isCommentPending(id) || checkOffline())
        return;
    if (commentIsEmpty(commentHtml)) {
        showWarnDialog(QObject::tr("inputcontent"), 0, 0, false);
        return;
    }
    QString text = commentHtml;
    if (!strRemove.isEmpty())
        text.remove(strRemove);
    DynamicManager::instance()->commentDynamic(id, statusId, statusUid, bereplyuid, bereplynick, cmtid, text);
}

void DynamicDialog::slot_getCommentContent(const QString& id, const QString& statusId, const QString& dynamicOwnerUid,
                                           const QString& count)
{
    if (checkOffline())
        return;
    // The manager is shared, so it is given this page's key before the request starts.
    DynamicManager::instance()->setPageKey(m_pageKey);
    DynamicManager::instance()->requestComments(id, statusId, dynamicOwnerUid, count);
}

void DynamicDialog::slot_deleteComment(const QString& id, const QString& statusId, const QString& statusUid,
                                       const QString& cmtId, const QString& xlength, const QString& ylength)
{
    if (checkOffline())
        return;
    DeleteComment* const bubble = DeleteComment::instance();
    const QPoint origin = page()->mapToGlobal(QPoint());
    // Both offsets arrive as text and count from the web view's corner; text that is not a number
    // gives 0.
    const int controlX = xlength.toInt();
    const int controlY = ylength.toInt();
    const int height = bubble->height();
    const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
    // First choice is below the control and to its left. With scale 1, origin (400, 100), control
    // (300, 200) and height 80 this gives (565, 308). For a control at 900, y is 1008 and 1008 +
    // 80 passes an available height of 1040, so the bubble goes above, to y 912, and its arrow to
    // the bottom.
    int x = origin.x() - dpiScale(bubbleShift) + controlX;
    int y = origin.y() + controlY + dpiScale(bubbleGap);
    int arrow = DeleteComment::TopRight;
    const int above = origin.y() - height - dpiScale(bubbleGap) + controlY;
    const int nearLeft = origin.x() - dpiScale(bubbleGap) + controlX;
    if (y + height > available && x > 0) {
        y = above;
        arrow = DeleteComment::BottomRight;
    } else if (y + height < available && x < 0) {
        x = nearLeft;
        arrow = DeleteComment::TopLeft;
    } else if (y + height > available && x < 0) {
        x = nearLeft;
        y = above;
        arrow = DeleteComment::BottomLeft;
    }
    // The corner is the web view's own, wherever the view lies in the page, so the bubble needs no further shift to
    // point at its control.
    bubble->setArrowPosition(arrow);
    Placement::moveInside(bubble, {x, y});
    // exec() returns when the bubble has closed, so the answer can be read on the next line.
    bubble->exec();
    if (bubble->confirmed)
        DynamicManager::instance()->deleteComment(id, statusId, statusUid, cmtId);
}

void DynamicDialog::slot_deleteDynamic(const QString& statusId)
{
    if (checkOffline())
        return;
    ErrorMessage question({}, QStringLiteral("确定"));
    placeDialogOver(&question, this);
    question.setButtonTexts(QObject::tr("sure"), QObject::tr("cancel"));
    question.showTitledMessage(QObject::tr("deletenew"), QObject::tr("confirmdeletenew"));
    if (question.accepted)
        DynamicManager::instance()->deleteDynamic(statusId);
}

void DynamicDialog::slot_showVcard(const QString& uid)
{
    if (checkOffline())
        return;
    MurmelEventProcess::showContactCard(CommonFun::toJid(uid));
}

void DynamicDialog::slot_showChatDialog(const QString& uid)
{
    MurmelEventProcess::openChatWindow(CommonFun::toJid(uid), false);
}

void DynamicDialog::showPersonInfoLater(const QString& uid)
{
    m_personCard->enter(uid);
}

void DynamicDialog::hidePersonInfo(const QString& uid)
{
    m_personCard->leave(uid);
}

void DynamicDialog::slot_updateFrdHead(const QString& jid, const QString& path)
{
    // The page knows people by user id, not by jid, and needs the picture as a file URL with an
    // absolute path.
    page()->call("refreshHead", CommonFun::jidNode(jid), CommonFun::toFileUrl(QFileInfo(path).absoluteFilePath()));
}

void DynamicDialog::slot_updateFriendInfo(const QString& jid, const VcardInfo& info)
{
    const QString uid = CommonFun::jidNode(jid);
    const QString avatar = MurmelEventProcess::getHeadImagePath(jid, info.getAvatarPath(), 0, {});
    page()->call("refreshHead", uid, CommonFun::toFileUrl(QFileInfo(avatar).absoluteFilePath()));
    page()->call("refreshFriendName", uid, info.getNickName());
}
