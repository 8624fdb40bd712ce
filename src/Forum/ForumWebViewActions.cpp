/*
 * Turns what the page asks for into requests to the ForumManager, windows of the client or calls
 * back into the page. Slots that change something on the forum first drop the click if the client
 * is offline, and some also drop it while the same request is pending or until the user confirms.
 * Arguments arrive as the strings that the page holds, so numbers are parsed here. The friend
 * picker is the one piece of state kept in the view: slot_selectFriend opens it, its signals lead
 * to slot_appendMetionFriend and slot_clearFriendSelect.
 */
#include "Forum/ForumWebView.h"

#include "Forum/ForumDialog.h"
#include "Forum/ForumManager.h"
#include "common/CommonFun.h"
#include "common/Constants.h"
#include "common/Dpi.h"
#include "common/FileName.h"
#include "composer/FriendSelect.h"
#include "controls/DialogWindow.h"
#include "controls/ErrorMessage.h"
#include "controls/Placement.h"
#include "dynamic/DeleteComment.h"
#include "feed/FeedFiles.h"
#include "feed/PageLink.h"
#include "host/MurmelEventProcess.h"
#include "media/VideoLauncher.h"
#include "ui_ForumWebView.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace {

ForumManager* forum()
{
    return ForumManager::instance();
}

// Leaves out the space that the task bar takes, so that popups placed by it do not cover the bar.
QRect availableDesktop()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

/// Numbers the mentions put into the page, across every input.
int mentionCounter = 0;

// The answer is read straight after showTitledMessage, so this relies on that call returning only
// once the user has chosen.
bool confirm(const QWidget* over, const QString& title, const QString& text)
{
    ErrorMessage question(QString(), QStringLiteral("确定"));
    placeDialogOver(&question, over);
    question.setButtonTexts(QObject::tr("sure"), QObject::tr("cancel"));
    question.showTitledMessage(title, text);
    return question.accepted;
}

} // namespace

// Strips the markup that an empty input box leaves and looks at what remains:
// "&nbsp;<div><br></div>" comes out empty and is blank, while "<div>ok</div>" leaves "ok". Other
// tags are kept, so a comment that holds just an image still counts as content.
bool isBlankComment(const QString& commentHtml)
{
    static const QRegularExpression markup(QStringLiteral("\\x1b|<br>|<div>|</div>"));
    QString text = commentHtml;
    text.remove(QStringLiteral("&nbsp;")).remove(QStringLiteral("<div><br></div>"));
    text = text.remove(markup).trimmed();
    return text.isEmpty();
}

void ForumWebView::slot_praise(const QString& id, const QString& statusId, const QString& uid, const QString& nick)
{
    // A second click while the first is under way would send the opposite request after it.
    if (forum()->isPraisePending(id) || checkOffline())
        return;
    // One control serves both directions; the manager's record of the post decides which request
    // goes out, not anything that the page passes.
    if (forum()->isPraisedBySelf(statusId))
        forum()->requestCancelPraise(id, uid, statusId);
    else
        forum()->requestPraise(id, statusId, uid, nick);
}

void ForumWebView::slot_getCommentContent(const QString& id, const QString& statusId, const QString& dynamicOwnerUid,
                                          const QString& count)
{
    if (!checkOffline())
        forum()->requestCommentContent(id, statusId, dynamicOwnerUid, count);
}

void ForumWebView::slot_sendComment(const QString& id, const QString& statusId, const QString& statusUid,
                                    const QString& bereplyuid, const QString& bereplynick, const QString& cmtid,
                                    const QString& commentHtml, const QString& strRemove)
{
    // The box keeps its text until the answer: a second click meanwhile would post it again.
    if (forum()->isCommentPending(id, cmtid) || checkOffline())
        return;
    // Checked before any request is made, so a blank comment only brings up the warning.
    if (isBlankComment(commentHtml)) {
        showWarnDialog(QObject::tr("inputcontent"));
        return;
    }
    QString sent = commentHtml;
    // Takes out every occurrence of the text that the page wants dropped, working on a copy
    // because the argument is const.
    if (!strRemove.isEmpty())
        sent.remove(strRemove);
    forum()->requestComment(id, statusId, statusUid, bereplyuid, bereplynick, cmtid, sent);
}

// Opens the confirmation bubble beside the clicked spot, which the page gives as an offset from
// the web view's top left corner, and sends the request only if the user confirms there.
void ForumWebView::slot_deleteComment(const QString& id, const QString& statusId, const QString& statusUid,
                                      const QString& cmtId, const QString& xlength, const QString& ylength)
{
    if (checkOffline())
        return;
    DeleteComment* const bubble = DeleteComment::instance();
    const QPoint origin = m_ui->webView->mapToGlobal(QPoint());
    // Text that is not a whole number becomes 0, which places the bubble by the view's own corner.
    const int offsetX = xlength.toInt();
    const int offsetY = ylength.toInt();
    const int height = bubble->height();
    const int desktopHeight = availableDesktop().height();
    const int gap = dpiScale(8);

    // The first choice is below the spot and to its left, with the arrow at the top right. At a
    // scale of 1, an origin of (400, 300) and an offset of (200, 50) give x = 400 - 135 + 200 =
    // 465 and y = 300 + 50 + 8 = 358.
    int x = origin.x() - dpiScale(135) + offsetX;
    int y = origin.y() + offsetY + gap;
    int arrow = DeleteComment::TopRight;
    // Each branch turns the bubble away from the edge it would cross, and the arrow has to change
    // with it to keep pointing at the spot. With a bubble 100 high, a desktop 1040 high and an
    // offset of 700 down from 300, y = 1008 would end at 1108, so it moves up to 300 - 100 - 8 +
    // 700 = 892 and the arrow goes to the bottom right.
    if (y + height > desktopHeight && x > 0) {
        y = origin.y() - height - gap + offsetY;
        arrow = DeleteComment::BottomRight;
    } else if (y + height < desktopHeight && x < 0) {
        x = origin.x() - gap + offsetX;
        arrow = DeleteComment::TopLeft;
    } else if (y + height > desktopHeight && x < 0) {
        x = origin.x() - gap + offsetX;
        y = origin.y() - height - gap + offsetY;
        arrow = DeleteComment::BottomLeft;
    }
    bubble->setArrowPosition(arrow);
    Placement::moveInside(bubble, {x, y});
    // Blocks until the bubble closes; the choice can be read only after that.
    bubble->exec();
    if (bubble->confirmed)
        forum()->requestDeleteComment(id, statusId, statusUid, cmtId);
}

void ForumWebView::slot_deleteDynamic(const QString& statusId)
{
    // The offline check stands first, so the user is not asked to confirm something that could not
    // be sent.
    if (!checkOffline() && confirm(this, QObject::tr("deletenew"), QObject::tr("confirmdeletenew")))
        forum()->requestDeleteDynamic(statusId);
}

void ForumWebView::slot_selectEmotion(const QString& statusId)
{
    const QPoint cursor = QCursor::pos();
    QPoint at(cursor.x() - dpiScale(SharedSize::popupLeftShift), cursor.y() + dpiScale(SharedSize::popupOffset));
    // Near the foot of the whole desktop the picker opens at the cursor's height.
    if (at.y() + dpiScale(SharedSize::popupOffset) > QGuiApplication::primaryScreen()->virtualGeometry().height())
        at.setY(cursor.y());
    MurmelEventProcess::showEmoticonPicker(statusId, at);
}

void ForumWebView::slot_sendEmotion(const QString& id, const QString& sel_index, const QString& sel_file)
{
    // The page needs the picture as a URL that it can load, hence the conversion of the file path.
    call("addEmotion", id, sel_index, FeedFiles::pageUrl(sel_file));
}

void ForumWebView::slot_selectFriend(const QString& id)
{
    // A picker that is already open stays as it is, with the input it was opened for.
    if (m_friendPicker && m_friendPicker->isVisible())
        return;
    m_friendPicker = new FriendSelect(this);
    m_friendPicker->setInputId(id);

    const QRect desktop = availableDesktop();
    const QPoint cursor = QCursor::pos();
    const int pickerHeight = dpiScale(SharedSize::friendPickerHeight);
    const int pickerWidth = dpiScale(SharedSize::friendPickerWidth);
    const int nearCursor = cursor.x() - dpiScale(SharedSize::popupLeftShift);
    const int besideCentre = m_ui->webView->mapToGlobal(QPoint()).x() + m_ui->webView->width() / 2
                             - dpiScale(SharedSize::friendPickerCentreShift);
    int y = cursor.y() + dpiScale(SharedSize::popupOffset);
    // Too low a picker is pushed up until its foot meets the desktop's: 400 high at y = 900 on a
    // desktop of 1040 moves to 640.
    if (y + pickerHeight > desktop.height())
        y = desktop.height() - pickerHeight;
    int x = std::min(nearCursor, besideCentre);
    // Only a picker that would cross the right edge needs another place. On a desktop 1920 wide
    // with a picker of 300, nearCursor = 1700 would end at 2000; besideCentre = 1500 ends at 1800
    // and is taken, whereas 1650 would end at 1950, so the picker is set back from the right edge
    // instead.
    if (nearCursor + pickerWidth > desktop.width())
        x = besideCentre + pickerWidth > desktop.width()
                ? desktop.width() - pickerWidth - dpiScale(SharedSize::popupLeftShift)
                : besideCentre;
    Placement::moveInside(m_friendPicker, {x, y});
    // A window that is not shown yet cannot take the keyboard.
    m_friendPicker->show();
    m_friendPicker->activatePopup();
    connect(m_friendPicker, &FriendSelect::signal_close, this, &ForumWebView::slot_clearFriendSelect);
    connect(m_friendPicker, &FriendSelect::signal_appendMetionFriend, this, &ForumWebView::slot_appendMetionFriend);
}

// Puts each chosen friend into the input with its own number. The counter is never reset, so
// numbers do not repeat between inputs: from 0, two friends get 2 and 3, and the next call goes on
// from there. The map hands the friends over in the order of their keys.
void ForumWebView::slot_appendMetionFriend(const QString& id, const QMap<QString, QString>& friends)
{
    ++mentionCounter;
    for (auto entry = friends.begin(); entry != friends.end(); ++entry)
        call("setRemindFriend", entry.value(), id, ++mentionCounter, entry.key());
}

void ForumWebView::slot_clearFriendSelect()
{
    // Only drops the pointer and deletes nothing; the next slot_selectFriend then creates a new
    // picker.
    m_friendPicker.clear();
}

void ForumWebView::slot_showVedio(const QString& id, const QString& path, const QString& rotate)
{
    // The path comes from the page; only our own video files are played.
    if (isDirectlyInside(path, FeedFiles::videoFolder()))
        m_video->play(id, path, rotate);
}

void ForumWebView::slot_PlayAudioError()
{
    m_video->offerPlayerDownload();
}

void ForumWebView::slot_showVcard(const QString& uid)
{
    if (!checkOffline())
        MurmelEventProcess::showContactCard(CommonFun::toJid(uid));
}

// Unlike the contact card, the chat window opens offline too; only an empty user id is ignored.
void ForumWebView::slot_showChatDialog(const QString& uid)
{
    if (!uid.isEmpty())
        MurmelEventProcess::openChatWindow(CommonFun::toJid(uid), false);
}

void ForumWebView::slot_showVoteDetail(const QString& voteId, const QString& voteName, const QString& /*voteDes*/)
{
    MurmelEventProcess::showVoteDetail(voteId, voteName);
}

void ForumWebView::slot_showShareLink(const QString& strLink)
{
    if (!strLink.isEmpty())
        openExternalLink(strLink);
}

void ForumWebView::slot_showShareService(const QString& link)
{
    openExternalLink(link);
}

void ForumWebView::slot_showPushForumDynamicWidget(const QString& strTopicalId)
{
    ForumDialog::instance()->showPushForumDynamicWidget(strTopicalId);
}

void ForumWebView::slot_showCanNotCommentTip()
{
    showWarnDialog(QObject::tr("帖子审核通过后才可以评论哦~"));
}
