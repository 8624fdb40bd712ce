/*
 * Moves the forum's web view between its views: the main lists, the notices, a person's page, a
 * board and a single post. A ForumKey string stands for a view; ForumManager holds the current
 * one, and headers, requests, history and remembered failures go by it. Opening a view resets the
 * page, sets header and key and requests the posts, while the restore methods show what the page
 * still holds and fetch again only a list that was missed. The order counts: on opening, the key
 * being left enters the history before the new one is set, and on restoring, the right key must be
 * current before paging or missing lists are looked up.
 */
#include "Forum/ForumWebView.h"

#include "Forum/ForumDialog.h"
#include "Forum/ForumKey.h"
#include "Forum/ForumManager.h"
#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "data/DynamicRequestData.h"
#include "feed/FeedFiles.h"
#include "feed/Html.h"
#include "host/MurmelEventProcess.h"
#include "ui_ForumWebView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWebFrame>

#include <utility>

namespace {

// The long values are thresholds, the short ones the length kept once a threshold is reached. A
// board name of 24 characters stays whole; one of 25 keeps its first 20 and gains the six dots.
constexpr int longBoardName = 25;
constexpr int shortBoardName = 20;
constexpr int longDescription = 180;
constexpr int shortDescription = 175;
constexpr int detailCommentCount = 20;
const QString ellipsis = QStringLiteral("......");

ForumManager* forum()
{
    return ForumManager::instance();
}

QString currentKey()
{
    return forum()->getCurrentPage();
}

void pushCurrentKey()
{
    forum()->updatePageHistory(true, currentKey());
}

void switchTo(const QString& key)
{
    ForumDialog::instance()->setCurrentPageKey(key);
}

QString shortened(const QString& text, int longLength, int shortLength)
{
    // The comparison includes the threshold itself: a description of 179 characters passes
    // unchanged, one of 180 is cut to 175 plus the dots.
    return text.size() >= longLength ? text.left(shortLength) + ellipsis : text;
}

/// The administrators' names, each of which opens the person's card.
QString adminListHtml(const QList<AdminData>& admins)
{
    // The id attribute carries the user id, which is how the click handler, given only the
    // element, can tell whose card to open.
    static const QString span = QStringLiteral("<span style=\"cursor:pointer;font-size:%1px; font:'微软雅黑'; "
                                               "color:green;\" id=\"%2\" onclick=\"javascript:showVcard(this);\">"
                                               "%3</span>");
    QString html;
    for (qsizetype index = 0; index < admins.size(); ++index) {
        QString name = admins[index].getNickName();
        // The separator joins the name before escaping and so lies inside the person's own span;
        // the last name gets none, and an empty list gives an empty string.
        if (index + 1 < admins.size())
            name += QStringLiteral("、");
        // The three values go in with a single arg call, which fills the places in one pass.
        // Chained calls would take a "%3" inside a user id or name for a place still to be filled.
        html += span.arg(QString::number(dpiScale(12)), Html::escaped(admins[index].getUserId()).toString(),
                         Html::escaped(name).toString());
    }
    return html;
}

template <typename Test>
void forgetKeys(QHash<QString, QString>& byKey, Test test)
{
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns and steps
    // forward by itself only past entries it keeps.
    for (auto entry = byKey.begin(); entry != byKey.end();)
        entry = test(entry.key()) ? byKey.erase(entry) : std::next(entry);
}

QString defaultHead()
{
    return QCoreApplication::applicationDirPath() + "/Resources/images/FriendDetail/defaultHead.png";
}

} // namespace

// Zero switches the person's header off; the empty strings merely fill the places of picture, name
// and signature, as showUserHeader passes them.
void ForumWebView::hideHeader()
{
    call("setHeaderSpaceDisplay", ScriptLiteral::Zero, "", "", "");
}

void ForumWebView::hideTopicalHeader()
{
    call("setTopicalHeaderSpaceDisplay", ScriptLiteral::Zero, "", "", "", "", "");
}

void ForumWebView::hideHeaders()
{
    hideTopicalHeader();
    hideHeader();
}

void ForumWebView::scrollToTop()
{
    if (QWebFrame* const frame = m_ui->webView->page()->mainFrame())
        frame->setScrollBarValue(Qt::Vertical, 0);
}

// Starts a main list from nothing. Unlike refreshPage it runs the page's "init", hides both
// headers and drops remembered failures, but only those whose key has no space id, so failures of
// persons, boards and single posts survive.
void ForumWebView::initPage()
{
    // The page has to be loaded before the script calls below can reach it.
    if (!m_pageLoaded)
        loadPage();
    m_moreToLoad = true;
    forum()->resetPageData();
    // The main list starts afresh, and with it whatever failed in it.
    forgetKeys(m_failedLists, [](const QString& key) { return ForumKey::spaceId(key).isEmpty(); });
    call("init");
    call("showLoading", true);
    hideHeaders();
    if (currentKey() == ForumKey::notices)
        hideNoticesComposer();
}

// Clears the page for new content but leaves headers, history and remembered failures alone;
// callers set the header and send the request afterwards.
void ForumWebView::refreshPage()
{
    if (!m_pageLoaded)
        loadPage();
    m_moreToLoad = true;
    forum()->resetPageData();
    call("refreash");
    call("showLoading", true);
}

// Entry for a click on a post. It does nothing while a single post is already open, so details
// don't stack up in the history, and it records the view being left before the dialog switches to
// the new key.
void ForumWebView::slot_beginShowDynamicDetail(const QString& statusid, const QString& statusuid,
                                               const QString& strIsStick, int count)
{
    if (currentKey().contains(ForumKey::detailPrefix) || checkOffline())
        return;
    pushCurrentKey();
    switchTo(ForumKey::detail(statusid, statusuid));
    slot_showDynamicDetail(statusid, statusuid, strIsStick, count);
}

void ForumWebView::slot_showDynamicDetail(const QString& statusid, const QString& statusuid, const QString& strIsStick,
                                          int count)
{
    if (checkOffline())
        return;
    // The scroll call comes before refreshPage, while the old content is still in place.
    call("getScroll");
    refreshPage();
    const QString key = ForumKey::detail(statusid, statusuid);
    call("appendSpace", ForumKey::spaceId(key));
    hideHeader();
    hideTopicalHeader();
    pushCurrentKey();
    // The flag is kept in the manager because refreshCurrentPage has only the key to go by and
    // reads the flag back from there when it opens the post again.
    forum()->setDetailIsStick(strIsStick);
    forum()->setCurrentPage(key);
    // A count of 0 means no particular number and asks for 20 comments; a count of 50 is passed on
    // as 50.
    forum()->requestDynamicById(statusid, statusuid, count == 0 ? detailCommentCount : count);
    emit signal_setBtnWidgetShow(true, key);
}

void ForumWebView::slot_beginShowFriendDynamic(const QString& uid, const QString& nick)
{
    if (checkOffline())
        return;
    const QString key = currentKey();
    // Already on this person's page, a click shows the info card instead of loading the page
    // again. The prefix is removed from a copy, and what remains must equal the uid exactly.
    if (key.contains(ForumKey::userPrefix) && QString(key).remove(ForumKey::userPrefix) == uid) {
        ForumDialog::instance()->schedulePersonInfo(uid);
        return;
    }
    pushCurrentKey();
    switchTo(ForumKey::user(uid));
    slot_showFriendDynamic(uid, nick);
}

void ForumWebView::slot_showFriendDynamic(const QString& uid, const QString& nick)
{
    if (checkOffline())
        return;
    pushCurrentKey();
    showUserPage(uid, DynamicRequestData::UserPageType, nick);
}

// The header, the current key and the button signal belong to UserPageType alone; with another
// kind the page is cleared and the posts are requested under the key that was current before.
void ForumWebView::showUserPage(const QString& uid, int kind, const QString& nick)
{
    call("getScroll");
    scrollToTop();
    refreshPage();
    call("appendSpace", uid);
    call("showAboutMeBtn", true);
    call("setNoticeCount", forum()->getNoticeCount());
    call("setTopicalHeaderSpaceDisplay", false, "", "", "", "", "");
    if (kind == DynamicRequestData::UserPageType) {
        pushCurrentKey();
        call("showInputBox", false);
        showUserHeader(uid, nick, false);
        const QString key = ForumKey::user(uid);
        forum()->setCurrentPage(key);
        emit signal_setBtnWidgetShow(true, key);
    }
    forum()->requestDynamic(true, uid, kind);
}

/// Coming back from the history, the own page shows no signature and another's keeps its line breaks.
void ForumWebView::showUserHeader(const QString& uid, const QString& nick, bool fromHistory)
{
    const QString jid = CommonFun::toJid(uid);
    const OwnUserData self = MurmelEventProcess::getSelfInfo();
    QString name;
    QString signature;
    QString head;
    // The own name, signature and picture come from the own user record, since only other people
    // are looked up as contacts.
    if (jid == self.getUserJid()) {
        name = self.getShowName();
        signature = fromHistory ? QString() : self.getVcardInfo().getSign();
        head = MurmelEventProcess::getHeadImagePath(jid, self.getVcardInfo().getAvatarPath());
    } else {
        const FriendData contact = MurmelEventProcess::getFriendData(jid);
        const VcardInfo card = contact.getVcardInfo();
        // A nickname is used only if it says something: empty, the literal text "null" or the bare
        // employee code fall back to the contact's show name. In that case the head image is
        // requested too, along with the card's version.
        if (!nick.isEmpty() && nick != QLatin1String("null") && nick != contact.getEmployeeCode()) {
            name = nick;
        } else {
            name = contact.getShowName();
            MurmelEventProcess::requestHeadImages({contact.getUserId()}, {QString::number(card.getVersion())}, true);
        }
        signature = fromHistory ? card.getSign() : QString(card.getSign()).remove('\n');
        head = MurmelEventProcess::getHeadImagePath(jid, card.getAvatarPath());
    }
    if (head.isEmpty())
        head = defaultHead();
    // The board header goes first, so that a person's page never shows both headers.
    hideTopicalHeader();
    call("setHeaderSpaceDisplay", true, FeedFiles::pageUrl(head), name, signature);
}

void ForumWebView::slot_beginShowTopicalDetail(const QString& strTopicalId)
{
    if (checkOffline())
        return;
    pushCurrentKey();
    switchTo(ForumKey::board(strTopicalId));
    slot_showTopicalDetail(strTopicalId);
}

/// Name, participants, picture URL, description and id. A missing picture is fetched, and meanwhile the
/// default one shows. An empty name stands for the board's own.
QStringList ForumWebView::boardHeader(const QString& id, const QString& name)
{
    // The order of the five returned fields is fixed: showBoardHeader passes them on by position,
    // and updateBoardPicture relies on the picture at 2 and the id at 4.
    const TopicData board = forum()->getTopicData(id);
    // Once fetched, the record holds the picture's local path in place of its id.
    const QString photoId = board.getPhotoId().section('/', -1);
    const QString picture = FeedFiles::picturePath(photoId);
    // The download is started only when a path is known but no file lies there; updateBoardPicture
    // can then swap the picture in the header already shown.
    if (!picture.isEmpty() && !QFileInfo::exists(picture))
        forum()->downTopicAvatar(id, photoId);
    return {name.isEmpty() ? board.getTopicName() : name, QString::number(board.getPartakeNum()),
            FeedFiles::pageUrl(FeedFiles::topicPictureOrDefault(picture)),
            shortened(board.getTopicDesc(), longDescription, shortDescription), board.getTopicId()};
}

// Needs a list of at least five entries, as boardHeader makes it. The list is kept so that the
// header can be sent again whole when only its picture changes.
void ForumWebView::showBoardHeader(const QStringList& header)
{
    m_boardHeader = header;
    call("setTopicalHeaderSpaceDisplay", ScriptLiteral::One, header[0], header[1], header[2], header[3], header[4]);
}

void ForumWebView::showBoardAdmins(const QString& boardId)
{
    // The HTML is handed to the bridge first because the script call carries no argument; the
    // other way round the page would be told before the names are there.
    m_bridge.setAdminListLine(adminListHtml(forum()->getTopicData(boardId).getAdmins()));
    call("addTopicalAdminNameListHtml");
}

void ForumWebView::updateBoardPicture(const QString& boardId, const QString& path)
{
    constexpr int pictureField = 2;
    constexpr int idField = 4;
    // A picture may arrive after the user has moved on, so both the current key and the header
    // kept must belong to this board. value() yields an empty string when no header has been kept
    // yet, where an index would be out of range.
    if (currentKey() != ForumKey::board(boardId) || m_boardHeader.value(idField) != boardId)
        return;
    m_boardHeader[pictureField] = FeedFiles::pageUrl(FeedFiles::topicPictureOrDefault(path));
    showBoardHeader(m_boardHeader);
}

// Opens a board if its record is known. Otherwise it either waits for the boards, remembering only
// the latest id asked for, or reports that the board does not exist; in both cases current key and
// history stay untouched here.
void ForumWebView::slot_showTopicalDetail(const QString& strTopicalId)
{
    if (checkOffline())
        return;
    call("getScroll");
    scrollToTop();
    refreshPage();
    call("appendSpace", strTopicalId);

    const TopicData board = forum()->getTopicData(strTopicalId);
    if (board.getTopicId().isEmpty() || board.getTopicId() != strTopicalId) {
        // Before the forum's boards have arrived no board is known yet: it opens once they are in.
        if (!m_boardsKnown) {
            m_awaitedBoard = strTopicalId;
            return;
        }
        emit signal_topicPageShowFail(QObject::tr("panelnotexist"));
        return;
    }
    // The name is cut here, not in boardHeader, which takes a name it is given as it stands.
    const QStringList header =
        boardHeader(strTopicalId, shortened(board.getTopicName(), longBoardName, shortBoardName));
    const QString key = ForumKey::board(strTopicalId);
    pushCurrentKey();
    forum()->setCurrentPage(key);
    switchTo(key);

    hideHeader();
    showBoardHeader(header);
    showBoardAdmins(strTopicalId);
    forum()->requestDynamic(true, strTopicalId, DynamicRequestData::TopicPageType);
    emit signal_setBtnWidgetShow(true, key);
}

void ForumWebView::boardsArrived(bool success)
{
    // Once the boards have arrived they count as known for good; a later failed fetch does not
    // undo it.
    m_boardsKnown = m_boardsKnown || success;
    // The awaited id is taken and cleared in one step, so it is served once. If the board is still
    // unknown after a success, slot_showTopicalDetail now reports it instead of waiting again.
    const QString board = std::exchange(m_awaitedBoard, {});
    // Unless the user has gone to another view meanwhile.
    if (board.isEmpty() || currentKey() != ForumKey::board(board))
        return;
    if (success)
        slot_showTopicalDetail(board);
    else
        emit signal_topicPageShowFail(QObject::tr("panelnotexist"));
}

void ForumWebView::slot_scrollToBottom(bool bBottom)
{
    if (!bBottom)
        return;
    // The page itself knows whether a batch is still being loaded; without this question, repeated
    // scroll events would request the same batch several times.
    const bool busy = call("isLoadDynamic").toBool();
    if (!m_moreToLoad || busy || !MurmelEventProcess::isOnline())
        return;

    const QString key = currentKey();
    // A single post has no further batch, so only the loading sign is taken away.
    if (key.contains(ForumKey::detailPrefix)) {
        call("showLoading", false);
        return;
    }
    // Picks the request that continues the current list. The leading false asks for more, where
    // refreshCurrentPage passes true to start over. An empty key counts as the list of all posts.
    call("showLoading", true);
    if (key.contains(ForumKey::userPrefix))
        forum()->requestDynamic(false, ForumKey::spaceId(key), DynamicRequestData::UserPageType);
    else if (key.contains(ForumKey::boardPrefix))
        forum()->requestDynamic(false, ForumKey::spaceId(key), DynamicRequestData::TopicPageType);
    else if (key.contains(ForumKey::timeline))
        forum()->requestHomeTimeline(false, 20, false);
    else if (key == ForumKey::notices)
        forum()->requestNoticeContent(false);
    else if (key == ForumKey::all || key.isEmpty())
        forum()->requestSquareList(false, 20, false);
    else if (key == ForumKey::essence)
        forum()->requestEssenseStatus(false);
}

// Fetches the current view anew. The key is read once at the start, because the calls below may
// change the current page.
void ForumWebView::refreshCurrentPage()
{
    const QString key = currentKey();
    const QString spaceId = ForumKey::spaceId(key);
    if (key.contains(ForumKey::userPrefix) || key.contains(ForumKey::boardPrefix)
        || key.contains(ForumKey::detailPrefix))
        call("clearUidContent", spaceId);
    if (checkOffline())
        return;
    refreshPage();

    ForumDialog* const dialog = ForumDialog::instance();
    if (key == ForumKey::notices) {
        forum()->requestNoticeContent(true);
    } else if (key == ForumKey::all) {
        dialog->showAllPage();
    } else if (key == ForumKey::timeline) {
        dialog->showMomentPage();
    } else if (key == ForumKey::essence) {
        dialog->showEssencePage();
    } else if (key.contains(ForumKey::userPrefix)) {
        call("appendSpace", spaceId);
        forum()->requestDynamic(true, spaceId, DynamicRequestData::UserPageType);
    } else if (key.contains(ForumKey::boardPrefix)) {
        call("appendSpace", spaceId);
        forum()->requestDynamic(true, spaceId, DynamicRequestData::TopicPageType);
    } else if (key.contains(ForumKey::detailPrefix)) {
        // The space id of a post joins its two ids with "&": "7&42" gives "7" as the post and "42"
        // as its author's id. The count of 0 leaves the number of comments at its default.
        slot_showDynamicDetail(spaceId.section('&', 0, 0), spaceId.section('&', 1), forum()->detailIsStick(), 0);
    }
}

void ForumWebView::clearUidContent(const QString& spaceId)
{
    // Failures of this space are forgotten along with its content; otherwise showFailureAgain
    // would bring back the text of a list that is no longer held.
    forgetKeys(m_failedLists, [&spaceId](const QString& key) { return ForumKey::spaceId(key) == spaceId; });
    call("clearUidContent", spaceId);
    call("refreash");
}

// Comes back to a board or a person's page from content the page still holds. The current key is
// set before awaitListNotHere and resumePaging, which both read it, and the check for empty
// content is left out while the list is still to come.
void ForumWebView::restorePage(const QString& id, int kind, const QString& name)
{
    call("showAboutMeBtn", true);
    call("showDynamic", id);
    if (kind == DynamicRequestData::TopicPageType) {
        hideHeader();
        const QStringList header = boardHeader(id, name);
        call("setTitleNew", header[0], "", MurmelEventProcess::getSelfInfo().getVcardInfo().getAvatarPath());
        showBoardHeader(header);
        showBoardAdmins(id);
        forum()->setCurrentPage(ForumKey::board(id));
        if (!awaitListNotHere())
            call("checkContentIsEmpty");
    } else if (kind == DynamicRequestData::UserPageType) {
        showUserHeader(id, name, true);
        forum()->setCurrentPage(ForumKey::user(id));
        if (!awaitListNotHere())
            call("checkContentIsEmpty");
    }
    resumePaging();
}

// The key given only selects the content. The caller must already have made it the current page,
// since the list check and the paging go by currentKey().
void ForumWebView::restoreDetailPage(const QString& key)
{
    call("showDynamic", ForumKey::spaceId(key));
    if (!awaitListNotHere())
        call("checkContentIsEmpty");
    resumePaging();
}

// Like the detail, this expects the right key to be current already. If the list is neither
// awaited nor missed, a failure remembered for it is shown again.
void ForumWebView::restoreFeedPage()
{
    call("showMoments");
    hideHeaders();
    if (!awaitListNotHere())
        showFailureAgain();
    resumePaging();
}

void ForumWebView::restoreNoticePage()
{
    call("showMoments");
    hideHeaders();
    hideNoticesComposer();
    // Unlike the other lists the notices set their own key, and do so before the history entry and
    // the list check that depend on it.
    forum()->setCurrentPage(ForumKey::notices);
    forum()->updatePageHistory(true, ForumKey::notices);
    if (!awaitListNotHere())
        call("checkContentIsEmpty");
    resumePaging();
}

// Returns true when the current list is not here yet, and callers must then not judge the page to
// be empty. A list still on its way gets the loading sign; one that was missed is requested again
// if online, and the answer is true even when offline.
bool ForumWebView::awaitListNotHere()
{
    const QString key = currentKey();
    if (forum()->awaitsList(key)) {
        call("showLoading", true);
        return true;
    }
    if (!forum()->missedList(key))
        return false;
    if (!checkOffline())
        refreshCurrentPage();
    return true;
}

void ForumWebView::hideNoticesComposer()
{
    // The notices are no place to write a post, also while they are empty or could not be fetched.
    call("showInputBox", false);
}

void ForumWebView::resumePaging()
{
    // appendMessage notes the lists that ran out. Coming back to one of them keeps scrolling from
    // asking for a batch that would be empty again.
    m_moreToLoad = !m_endedLists.contains(currentKey());
}
