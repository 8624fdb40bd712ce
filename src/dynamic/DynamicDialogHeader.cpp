/*
 * Switches the dialog between topic, user and notice pages and fills the header above the web
 * feed. showUserOrTopicFrame chooses by mode; the topic and user paths set m_pageKey first and
 * then bring up their widgets through showFeedFrame. That key is the shared state: topic data or a
 * picture that comes later changes the header only if the key still names the same topic. Topic
 * lists and search results are passed on to the list page and, while it is visible, to the topic
 * selection window.
 */
#include "dynamic/DynamicDialog.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "composer/NewTopicSelect.h"
#include "controls/CHeadImageLabel.h"
#include "controls/CPushButtonIconEx.h"
#include "data/ContactData.h"
#include "data/FriendData.h"
#include "data/OwnUserData.h"
#include "data/TopicData.h"
#include "dynamic/DynamicManager.h"
#include "dynamic/HotTopicTableView.h"
#include "dynamic/MomentsKey.h"
#include "dynamic/TopicWidget.h"
#include "dynamic/page/FeedWebView.h"
#include "feed/FeedFiles.h"
#include "host/MurmelEventProcess.h"
#include "ui_DynamicDialog.h"

#include <QFileInfo>

namespace {

constexpr int signatureWidth = 790;
constexpr int descriptionLines = 3;

QString ownUserId()
{
    return CommonFun::jidNode(CommonFun::selfJid());
}

/// Absolute, because the page lies in a folder of its own.
QString ownAvatar(const OwnUserData& self)
{
    return QFileInfo(MurmelEventProcess::getHeadImagePath(self.getUserJid(), self.getVcardInfo().getAvatarPath()))
        .absoluteFilePath();
}

} // namespace

// Without a header the area above the feed is hidden. A header that is given must already be a
// page of infostackedWidget, as setCurrentWidget requires.
void DynamicDialog::showFeedFrame(bool backBar, QWidget* header)
{
    emit signal_setBtnWidgetShow(backBar);
    m_ui->stackedWidget->setCurrentWidget(m_ui->dynamicPage);
    m_ui->dynamicstackedWidget->setCurrentWidget(m_ui->webviewpage);
    if (header) {
        m_ui->infostackedWidget->setCurrentWidget(header);
        m_ui->infowidget->show();
    } else {
        m_ui->infowidget->hide();
    }
    // A topic's header brings its inline input, which holds the draft.
    updateComposerOverlays();
}

void DynamicDialog::showNoticeFrame(bool backBar)
{
    m_ui->widget_10->hide();
    showFeedFrame(backBar);
    checkTab(nullptr);
}

// Borrows the topic header's widgets for the user's own name and picture, so the description is
// cleared lest a topic's text stay there.
void DynamicDialog::showOwnTitle()
{
    const OwnUserData self = MurmelEventProcess::getSelfInfo();
    const QString name = self.getShowName();
    m_ui->topicHead->setHeadImage(ownAvatar(self));
    m_ui->topicname->setText(name);
    m_ui->topicdescribe->clear();
    page()->call("setTitleNew", name, ownUserId(), QString());
}

// Gives a picture that can be shown at once: the local file if it exists, otherwise the default
// one, with a download started on the side. updateTopicAvatar can put another picture in later.
QString DynamicDialog::topicAvatar(const TopicData& topic)
{
    QString pictureId = topic.getPhotoId();
    // Keeps what follows the last slash: "a/b/77" becomes "77". Without a slash lastIndexOf gives
    // -1, so mid(0) keeps the whole id.
    pictureId = pictureId.mid(pictureId.lastIndexOf('/') + 1);
    const QString path = FeedFiles::picturePath(pictureId);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        // A topic without a photo id has nothing to download and just gets the default picture.
        if (!pictureId.isEmpty())
            DynamicManager::instance()->downTopicAvatar(topic.getTopicId(), pictureId);
        return FeedFiles::defaultTopicPicture();
    }
    return QFileInfo(FeedFiles::topicPictureOrDefault(path)).absoluteFilePath();
}

void DynamicDialog::fillTopicHeader(const TopicData& topic, const QString& title, int lines)
{
    m_ui->topicHead->setHeadImage(topicAvatar(topic));
    m_ui->topicname->setText(title);
    m_ui->topicdescribe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QString description;
    CommonFun::fitTextToWidget(topic.getTopicDesc(), m_ui->topicdescribe, &description, lines);
    m_ui->topicdescribe->setText(description);
    m_ui->discussNumLabel->setText(QObject::tr("topicdiscussnum") + QString::number(topic.getPartakeNum()));
}

void DynamicDialog::showUserOrTopicFrame(const QString& id, int mode, const QString& name)
{
    m_ui->stackedWidget->setCurrentIndex(1);
    page()->call("showAboutMeBtn", true);
    page()->call("setNoticeCount", DynamicManager::instance()->noticeCount());
    // Any other mode changes neither the header nor m_pageKey.
    if (mode == TopicPage)
        showTopicFrame(id, name);
    else if (mode == UserPage)
        showUserFrame(id, name);
}

void DynamicDialog::showTopicFrame(const QString& topicId, const QString& name)
{
    page()->call("showInputBox", true);
    page()->call("closeInput");
    const TopicData topic = DynamicManager::instance()->getTopicData(topicId);
    // A name handed in wins over the stored one; "Travel" is shown as "#Travel#".
    const QString title = '#' + (name.isEmpty() ? topic.getTopicName() : name) + '#';
    m_pageKey = MomentsKey::topic(topicId);
    showFeedFrame(true, m_ui->topicinfopage);
    fillTopicHeader(topic, title, descriptionLines);
    // The user id stays empty because the title is a topic's, and the picture passed is the user's
    // own, not that of the topic.
    page()->call("setTitleNew", title, QString(), ownAvatar(MurmelEventProcess::getSelfInfo()));
}

void DynamicDialog::showUserFrame(const QString& uid, const QString& name)
{
    const QString jid = CommonFun::toJid(uid);
    page()->call("showInputBox", false);
    m_pageKey = MomentsKey::user(uid);
    // The user's own page has no header, so the contact lookup below is skipped. m_pageKey is
    // already set by then.
    if (jid == CommonFun::selfJid()) {
        showFeedFrame(false);
        m_ui->pbtnMoment->setChecked(false);
        return;
    }

    const FriendData contact = MurmelEventProcess::getFriendData(jid);
    QString shownName = name;
    // The name may be missing, the literal text "null" or just the employee code. With the code
    // "10432", a name of "10432" is replaced by the contact's display name, and the head image is
    // requested too.
    if (shownName.isEmpty() || shownName == QLatin1String("null") || shownName == contact.getEmployeeCode()) {
        shownName = contact.getShowName();
        MurmelEventProcess::requestHeadImages({uid}, {}, false);
    }
    // Line breaks are taken out so that the signature can be elided as one line.
    const QString signature = contact.getVcardInfo().getSign().remove('\n').remove('\r');
    showFeedFrame(true, m_ui->userinfopage);
    m_ui->userheadlabel->setHeadImage(
        MurmelEventProcess::getHeadImagePath(jid, contact.getVcardInfo().getAvatarPath()));
    m_ui->usernamelabel->setText(shownName);
    m_ui->usersignlabel->setText(
        m_ui->usersignlabel->fontMetrics().elidedText(signature, Qt::ElideRight, dpiScale(signatureWidth)));
}

void DynamicDialog::showTopicHeader(const TopicData& topic)
{
    // Data for a topic that is not the current page is dropped, or it would overwrite another
    // page's header.
    if (m_pageKey != MomentsKey::topic(topic.getTopicId()))
        return;
    // A record without a name keeps the title that the link gave.
    const QString title = topic.getTopicName().isEmpty() ? m_ui->topicname->text() : '#' + topic.getTopicName() + '#';
    fillTopicHeader(topic, title, 0);
}

void DynamicDialog::updateTopicAvatar(const QString& topicId, const QString& path)
{
    const QString avatar = QFileInfo(FeedFiles::topicPictureOrDefault(path)).absoluteFilePath();
    if (m_pageKey == MomentsKey::topic(topicId)) {
        m_ui->topicHead->setHeadImage(avatar);
        page()->call("updateTopicAvatar", avatar);
    }
    // The list page gets the picture whichever page is open, since its entries do not depend on
    // m_pageKey.
    m_ui->topiclistPage->updateTopicAvatar(topicId, path);
}

void DynamicDialog::appendHotTopics(const QList<TopicData>& topics)
{
    m_ui->tableView->setHotTopics(topics);
}

void DynamicDialog::appendTopicClasses(const QList<TopicClassData>& classes)
{
    m_ui->topiclistPage->setTopicClasses(classes);
}

void DynamicDialog::appendTopicListById(bool ok, const QString& classId, const QList<TopicData>& topics, bool clear)
{
    m_ui->topiclistPage->setTopicList(ok, classId, topics, clear);
}

void DynamicDialog::addLatestTopics(bool ok, const QList<TopicData>& topics)
{
    // The latest topics go into the same list page as the classes do, under myTopicKey in place of
    // a class id.
    m_ui->topiclistPage->setTopicList(ok, myTopicKey, topics, true);
    // The selection window may not exist yet, so the pointer is tested before its visibility.
    if (m_topicSelect && m_topicSelect->isVisible())
        m_topicSelect->setLatestTopics(ok, topics);
}

void DynamicDialog::appendSearchTopics(bool ok, const QList<TopicData>& topics)
{
    // The two targets are independent: one answer can fill the list page, the selection window,
    // both or neither.
    if (m_pageKey == MomentsKey::topicList)
        m_ui->topiclistPage->setSearchResult(ok, topics);
    if (m_topicSelect && m_topicSelect->isVisible())
        m_topicSelect->setSearchTopics(ok, topics);
}

void DynamicDialog::setTopicListState(const QString& classId, bool empty)
{
    m_ui->topiclistPage->setTopicListState(classId, empty);
}
