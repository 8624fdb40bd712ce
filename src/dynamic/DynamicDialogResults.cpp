/*
 * Shows the outcome of feed requests. Most methods hand their values to a script function of the
 * web page through page()->call or callWithHtml, while dynamicstackedWidget chooses between that
 * page and the failure page. The end of a list is worded by the view that MomentsView reads out of
 * m_pageKey. showInfo keeps that wording in m_endText, which is emptied when posts arrive, and
 * restoreEnd puts a saved end back when a view's state returns.
 */
#include "dynamic/DynamicDialog.h"

#include "common/CommonFun.h"
#include "dynamic/MessageObject.h"
#include "dynamic/MomentsKey.h"
#include "dynamic/MomentsView.h"
#include "dynamic/MomentsViewState.h"
#include "dynamic/page/FeedWebView.h"
#include "ui_DynamicDialog.h"

#include <QFileInfo>

namespace {

// These are page indexes of dynamicstackedWidget, so they must follow the order of the pages in
// the form.
enum FeedPage { WebViewPage = 0, FailurePage = 1 };

} // namespace

QString DynamicDialog::emptyListText() const
{
    const MomentsView view = MomentsView::of(m_pageKey);
    // One's own list is asked about before the switch, which has no case for it and would answer
    // with the default text about a friend.
    if (m_pageKey == MomentsKey::user(CommonFun::jidNode(CommonFun::selfJid())))
        return QObject::tr("youout");
    switch (view.kind) {
    case MomentsView::Kind::Notices:
        return QObject::tr("nonotification");
    case MomentsView::Kind::Topic:
        return QObject::tr("sharenew");
    case MomentsView::Kind::Timeline:
        return QObject::tr("nomoments");
    case MomentsView::Kind::Hot:
        return QStringLiteral("没有热门动态");
    case MomentsView::Kind::Square:
        return QObject::tr("dynamicNoSquareContent");
    default:
        return QObject::tr("yourfriendout");
    }
}

QString DynamicDialog::failedListText() const
{
    // Not the empty texts: a list that could not be fetched is not known to be empty, nor a post to be gone.
    switch (MomentsView::of(m_pageKey).kind) {
    case MomentsView::Kind::Hot:
        return QStringLiteral("热门动态加载失败");
    case MomentsView::Kind::Square:
        return QStringLiteral("广场动态加载失败");
    case MomentsView::Kind::Timeline:
        return QStringLiteral("好友动态加载失败");
    case MomentsView::Kind::Topic:
        return QStringLiteral("话题动态加载失败");
    case MomentsView::Kind::Detail:
        return QStringLiteral("动态详情加载失败");
    default:
        return QStringLiteral("动态加载失败");
    }
}

void DynamicDialog::showInfo(const QString& text)
{
    // The failure page may be in front, and the text would then be written to a page nobody sees.
    m_ui->dynamicstackedWidget->setCurrentIndex(WebViewPage);
    m_endText = text;
    page()->call("showInfo", true, text);
}

void DynamicDialog::showFailurePage()
{
    m_ui->dynamicstackedWidget->setCurrentIndex(FailurePage);
    m_ui->FailWidget->show();
}

// The failure page goes before the text, so a state that holds both brings back the page alone. A
// state with neither changes nothing.
void DynamicDialog::restoreEnd(const MomentsViewState& state)
{
    if (state.failurePage)
        showFailurePage();
    else if (!state.endText.isEmpty())
        showInfo(state.endText);
}

void DynamicDialog::hideLoading()
{
    // Two indicators stand for loading, the dialog's own widget and the one inside the page, and
    // both have to go.
    stopLoadingAnimation();
    page()->call("showLoading", false);
}

void DynamicDialog::showPostGone()
{
    hideLoading();
    showInfo(QObject::tr("newIsDeleted"));
}

// An answer is sorted by success, then by what it holds. An empty lastId means there is nothing
// above to keep, so an empty or failed answer gets a text or the failure page; with a lastId the
// posts already listed stay as they are. With success, empty html and lastId "57", for example,
// m_moreMayFollow turns false and no text appears.
void DynamicDialog::appendMessage(const QString& html, const QString& id, bool success, const QString& lastId,
                                  bool noAccess)
{
    hideLoading();

    if (success && !html.isEmpty()) {
        m_endText.clear();
        m_ui->dynamicstackedWidget->setCurrentIndex(WebViewPage);
        callWithHtml(html, "appendMessage", id);
        return;
    }
    if (success) {
        m_ui->dynamicstackedWidget->setCurrentIndex(WebViewPage);
        // A successful answer without posts is the end of the list. A failed one leaves this flag
        // as it was.
        m_moreMayFollow = false;
        if (!lastId.isEmpty())
            return;
        showInfo(emptyListText());
        return;
    }
    // Tested before lastId, so a refusal is told even when posts are already listed.
    if (noAccess) {
        showInfo(QObject::tr("noAccessOfDynamic"));
        return;
    }
    if (!lastId.isEmpty())
        return;
    if (m_pageKey == MomentsKey::notices) {
        showFailurePage();
        return;
    }
    showInfo(failedListText());
}

void DynamicDialog::showNoContentInfo()
{
    // A post in detail that is gone leaves no friends' posts to speak of, only its own end.
    const MomentsView::Kind kind = MomentsView::of(m_pageKey).kind;
    const QString text = kind == MomentsView::Kind::User     ? QStringLiteral("你out了！还没有发表过状态！")
                         : kind == MomentsView::Kind::Detail ? QObject::tr("newIsDeleted")
                                                             : QObject::tr("nomoments");
    showInfo(text);
}

void DynamicDialog::prependMessage(const QString& html)
{
    // With a new post at the head the list is no longer empty, so the old closing text must not be
    // kept for it.
    m_endText.clear();
    callWithHtml(html, "prependMessage");
}

void DynamicDialog::prependTopMessage(const QString& html)
{
    callWithHtml(html, "prependTopMessage");
}

void DynamicDialog::appendNoticeFinished(bool finished)
{
    if (finished)
        page()->run(QStringLiteral("appendNoticeFinished(true);"));
}

void DynamicDialog::appendComment(const QString& itemId, const QString& html, const QString& elementId, bool flag,
                                  bool detail)
{
    // The page's function takes the flag ahead of the element id, the reverse of this method's
    // parameters.
    callWithHtml(html, "appendComment", itemId, flag, elementId, detail);
}

void DynamicDialog::addCommentCount(const QString& statusId)
{
    page()->call("addCommentCount", statusId);
}

void DynamicDialog::closeCommentComment(const QString& id)
{
    page()->call("closeCommentComment", id);
}

void DynamicDialog::deleteCommentHtml(const QString& commentId)
{
    page()->call("deleteCommentHtml", commentId);
}

void DynamicDialog::deleteDynamicHtml(const QString& statusId)
{
    page()->call("deleteDynamicHtml", statusId);
}

void DynamicDialog::showDynamicDetailBtn(const QString& statusId, bool show)
{
    page()->call("showDynamicDetailBtn", statusId, show);
}

void DynamicDialog::showMoreCommentBtn(const QString& statusId, bool show)
{
    page()->call("showMoreCommentBtn", statusId, show);
}

void DynamicDialog::refreshPic(const QString& pictureId, const QString& url)
{
    page()->call("refreshPic", pictureId, url);
}

void DynamicDialog::updatePhoto(const QString& fileName, const QString& url)
{
    page()->call("updatePhoto", fileName, url);
}

void DynamicDialog::updateVedioImg(const QString& fileId, const QString& path)
{
    // A relative path is resolved against the working directory first, since a file URL needs the
    // full path.
    page()->call("updateVedioImg", fileId, CommonFun::toFileUrl(QFileInfo(path).absoluteFilePath()));
}

void DynamicDialog::updatePraise(bool praised, const QString& statusId, int count, const QString& html)
{
    // A count below 1 is sent as an empty string, so that no "0" is passed: 3 gives "3", 0 gives
    // "".
    callWithHtml(html, "updatePraise", praised, statusId, count >= 1 ? QString::number(count) : QString());
}

void DynamicDialog::showSofa(const QString& text)
{
    page()->call("showSofa", text);
}
