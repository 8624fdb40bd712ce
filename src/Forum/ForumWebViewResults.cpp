/*
 * Brings the results of forum requests onto the page: posts, comments, praise, pictures, names and
 * failures. Longer HTML travels through m_bridge, which must be filled before the script call that
 * uses it. Failures and finished lists are remembered under the current key, so that a view the
 * user comes back to can repeat its message or stop paging.
 */
#include "Forum/ForumWebView.h"

#include "Forum/ForumKey.h"
#include "Forum/ForumManager.h"
#include "common/CommonFun.h"
#include "data/VcardInfo.h"
#include "feed/FeedFiles.h"
#include "host/MurmelEventProcess.h"

namespace {

QString currentKey()
{
    return ForumManager::instance()->getCurrentPage();
}

/// The text of a list that came back empty.
QString emptyListText()
{
    // The first match wins. The own page is told from other people's by comparing the whole key;
    // whatever matches nothing, such as another person's page, gets the last text.
    const QString key = currentKey();
    if (key == ForumKey::notices)
        return QObject::tr("nonotification");
    if (key.contains(ForumKey::boardPrefix))
        return QObject::tr("sharenew");
    if (key == ForumKey::user(CommonFun::selfUserId()))
        return QObject::tr("youout");
    if (key == ForumKey::timeline)
        return QObject::tr("nomoments");
    if (key == ForumKey::essence)
        return QObject::tr("hasnoessense");
    if (key == ForumKey::all)
        return QObject::tr("dynamicNoSquareContent");
    return QObject::tr("yourfriendout");
}

/// A list that could not be fetched never reads as an empty one, nor a post that could not be fetched as one that
/// is gone, nor the notices as a blank page or as posts.
QString failedListText()
{
    const QString key = currentKey();
    if (key == ForumKey::essence)
        return QObject::tr("getessensefail");
    // Named as the page's own button names them; the catalogues have no text for it.
    if (key == ForumKey::notices)
        return QStringLiteral("与我相关加载失败");
    return QObject::tr("getallfail");
}

} // namespace

// Takes one batch of posts for the current view. An empty lastId marks the first batch, and only
// that one may replace the page with a message; later batches that fail or come back empty leave
// the posts standing.
void ForumWebView::appendMessage(const QString& html, const QString& postId, bool success, const QString& lastId,
                                 bool noAccess)
{
    call("showLoading", false);
    if (!success) {
        // Missing access is shown but not remembered as a failure, so showFailureAgain will not
        // repeat it.
        if (noAccess) {
            call("showInfo", true, QObject::tr("noAccessOfDynamic"));
            return;
        }
        // A later batch that failed leaves what is shown.
        if (!lastId.isEmpty())
            return;
        showFailure(failedListText());
        return;
    }
    // Any success, even an empty one, outdates the failure remembered for this list.
    m_failedLists.remove(currentKey());
    if (html.isEmpty()) {
        // An empty batch ends the list: m_moreToLoad stops scrolling now, and the entry in
        // m_endedLists lets resumePaging stop it again after a return.
        m_moreToLoad = false;
        m_endedLists.insert(currentKey());
        if (lastId.isEmpty())
            call("showInfo", true, emptyListText());
        return;
    }
    // A list that had ended may have grown since, so posts arriving lift the mark.
    m_endedLists.remove(currentKey());
    m_bridge.setNewLine(html);
    call("appendMessage", postId);
}

// The deleted post is remembered like a failed list, so that coming back to it repeats this text
// rather than the one for an empty list.
void ForumWebView::showPostGone()
{
    call("showLoading", false);
    showFailure(QObject::tr("newIsDeleted"));
}

void ForumWebView::showFailure(const QString& text)
{
    // One text is held per key; a newer failure replaces the older one.
    m_failedLists.insert(currentKey(), text);
    call("showInfo", true, text);
}

// Returns whether there was a failure to show, which lets slot_showNoContent fall back to the text
// for an empty list.
bool ForumWebView::showFailureAgain()
{
    const auto failed = m_failedLists.constFind(currentKey());
    if (failed == m_failedLists.constEnd())
        return false;
    call("showInfo", true, *failed);
    return true;
}

void ForumWebView::prependMessage(const QString& html)
{
    m_bridge.setNewLine(html);
    call("prependMessage");
}

// Only the HTML goes by way of the bridge; the ids and flags that place the comment are passed in
// the call itself.
void ForumWebView::appendComment(const QString& statusId, const QString& html, const QString& elementId, bool flag,
                                 bool detail)
{
    m_bridge.setNewLine(html);
    call("appendComment", statusId, flag, elementId, detail);
}

void ForumWebView::addCommentCount(const QString& statusId)
{
    call("addCommentCount", statusId);
}

void ForumWebView::closeCommentComment(const QString& id)
{
    call("closeCommentComment", id);
}

void ForumWebView::clearCommentContent(const QString& statusId)
{
    if (!statusId.isEmpty())
        call("clearCommentContent", statusId);
}

void ForumWebView::deleteCommentHtml(const QString& commentId)
{
    call("deleteCommentHtml", commentId);
}

void ForumWebView::deleteDynamicHtml(const QString& statusId)
{
    call("deleteDynamicHtml", statusId);
}

void ForumWebView::showCommentInput(const QString& statusId, bool show)
{
    call("showCommentInput", statusId, show);
}

void ForumWebView::showDynamicDetailBtn(const QString& statusId, bool show)
{
    call("showDynamicDetailBtn", statusId, show);
}

void ForumWebView::showMoreCommentBtn(const QString& statusId, bool show)
{
    call("showMoreCommentBtn", statusId, show);
}

void ForumWebView::updatePraise(bool praised, const QString& statusId, int count, const QString& html)
{
    m_bridge.setNewLine(html);
    // A count of zero or below becomes an empty string, so the page shows no number: 3 gives "3",
    // 0 gives "".
    call("updatePraise", praised, statusId, count > 0 ? QString::number(count) : QString());
}

void ForumWebView::refreshPic(const QString& pictureId, const QString& fileUrl)
{
    call("refreshPic", pictureId, fileUrl);
}

void ForumWebView::updatePhoto(const QString& path)
{
    // The file name serves as the picture's id: "pics/ab12" addresses "ab12". Without a slash
    // lastIndexOf gives -1 and the whole path is used.
    call("updatePhoto", path.mid(path.lastIndexOf('/') + 1), FeedFiles::pageUrl(path));
}

void ForumWebView::updateVedioImg(const QString& fileId, const QString& path)
{
    call("updateVedioImg", fileId, FeedFiles::pageUrl(path));
}

// Kind 1 marks a post and kind 2 takes the mark away; other kinds are ignored. Success changes the
// post in place without a reload, failure leaves it and warns.
void ForumWebView::setEssenseResult(bool success, const QString& statusId, int kind)
{
    constexpr int markKind = 1;
    constexpr int unmarkKind = 2;
    if (kind != markKind && kind != unmarkKind)
        return;
    if (success)
        call("showOrCancelBoutique", kind == markKind ? ScriptLiteral::One : ScriptLiteral::Zero, statusId);
    else
        showWarnDialog(kind == markKind ? QObject::tr("setessensefail") : QObject::tr("cancelsetessensefail"));
}

void ForumWebView::setTopResult(bool success, int kind, const QString& /*statusId*/)
{
    constexpr int stickKind = 1;
    constexpr int unstickKind = 2;
    if (kind != stickKind && kind != unstickKind)
        return;
    if (!success) {
        showWarnDialog(kind == stickKind ? QObject::tr("settopfail") : QObject::tr("cancelsettopfail"));
        return;
    }
    // A post fetched alone does not say whether it sticks: its detail is drawn with what was just set.
    if (currentKey().startsWith(ForumKey::detailPrefix))
        ForumManager::instance()->setDetailIsStick(kind == stickKind ? QStringLiteral("1") : QStringLiteral("0"));
    // The flag above must be set first, since refreshing a single post reads it back from the
    // manager.
    refreshCurrentPage();
}

void ForumWebView::slot_showNoContent()
{
    // A remembered failure goes before the empty text, so a list that could not be fetched is not
    // reported as having no posts.
    if (!showFailureAgain())
        call("showInfo", true, emptyListText());
}

// The page addresses people by user id, so the jid is reduced to its node before the call.
void ForumWebView::slot_updateFrdHead(const QString& jid, const QString& path)
{
    call("refreshHead", CommonFun::jidNode(jid), FeedFiles::pageUrl(path));
}

void ForumWebView::slot_updateFriendInfo(const QString& jid, const VcardInfo& info)
{
    const QString userId = CommonFun::jidNode(jid);
    // Picture and name are refreshed by separate calls under the same user id, and both take their
    // values from the card just received.
    call("refreshHead", userId, FeedFiles::pageUrl(MurmelEventProcess::getHeadImagePath(jid, info.getAvatarPath())));
    call("refreshFriendName", userId, info.getNickName());
}
