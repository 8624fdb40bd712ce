#include "dynamic/DynamicDialog.h"

#include "common/CommonFun.h"
#include "common/Constants.h"
#include "common/Dpi.h"
#include "composer/ComposerAttachments.h"
#include "composer/FriendSelect.h"
#include "composer/ImageUpload.h"
#include "composer/NewTopicSelect.h"
#include "composer/VoteWidget.h"
#include "controls/Placement.h"
#include "dynamic/page/FeedWebView.h"
#include "host/MurmelEventProcess.h"
#include "ui_DynamicDialog.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopWidget>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

namespace {

using namespace SharedSize;

constexpr int cursorShift = -popupLeftShift;
constexpr int caretGap = 10;
constexpr int centreShift = friendPickerCentreShift;
const QLatin1String composerId("moment");

/// Numbers the mentions that the page builds, across the whole process.
int mentionCounter = 0;

QRect availableDesktop()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

int desktopHeight()
{
    return QApplication::desktop()->height();
}

} // namespace

QPoint DynamicDialog::takeCaretPosition()
{
    const QPoint origin = page()->mapToGlobal(QPoint());
    const QPoint caret(origin.x() + m_inputPosX.toInt() + dpiScale(caretGap),
                       origin.y() + m_inputPosY.toInt() + dpiScale(caretGap));
    m_inputPosX.clear();
    m_inputPosY.clear();
    return caret;
}

bool DynamicDialog::hasCaretPosition(const QString& inputId) const
{
    // The caret of another input, where the user typed last, is no place for this one's picker.
    return !m_inputPosX.isEmpty() && !m_inputPosY.isEmpty() && inputId == m_caretInputId;
}

void DynamicDialog::slot_showInputContent(const QString& selectedText, const QString& id, bool isTopicDivShow,
                                          const QString& xlength, const QString& ylength)
{
    const QChar last = selectedText.isEmpty() ? QChar() : selectedText.back();
    if (!xlength.isEmpty())
        m_inputPosX = xlength;
    if (!ylength.isEmpty())
        m_inputPosY = ylength;
    if (!xlength.isEmpty() || !ylength.isEmpty())
        m_caretInputId = id;
    if (last == '@')
        slot_selectFriend(id);
    if (isTopicDivShow)
        return;
    if (last == '#')
        slot_selectTopic(id, true);

    if (m_topicSelect && m_topicSelect->isPopupShown() && !m_topicSelect->isSearchEditVisible()) {
        if (selectedText.isEmpty()) {
            m_topicSelect->close();
            return;
        }
        const int typed = selectedText.size() - selectedText.lastIndexOf('#') - 1;
        if (typed > 0 && selectedText.contains('#')) {
            m_topicSelect->setReplaceCount(typed);
            m_topicSelect->slot_searchEditTextChanged(selectedText.right(typed));
        }
    }
}

void DynamicDialog::slot_selectFriend(const QString& id)
{
    const int height = dpiScale(friendPickerHeight);
    const QRect desktop = availableDesktop();
    const auto placeAtCaret = [&] {
        QPoint at = takeCaretPosition();
        if (at.y() + height > desktop.height())
            at.setY(desktop.height() - height);
        Placement::moveInside(m_friendSelect, at);
    };

    if (m_friendSelect && m_friendSelect->isVisible()) {
        if (hasCaretPosition(id))
            placeAtCaret();
        return;
    }

    m_friendSelect = new FriendSelect(this);
    m_friendSelect->setInputId(id);
    if (hasCaretPosition(id)) {
        placeAtCaret();
    } else {
        const int width = dpiScale(friendPickerWidth);
        const QPoint cursor = QCursor::pos();
        const int x0 = cursor.x() + dpiScale(cursorShift);
        int y = cursor.y() + dpiScale(popupOffset);
        const int centre = page()->mapToGlobal(QPoint()).x() + page()->width() / 2 - dpiScale(centreShift);
        if (y + height > desktop.height())
            y = desktop.height() - height;
        int x = std::min(x0, centre);
        if (x0 + width > desktop.width())
            x = centre + width > desktop.width() ? desktop.width() - width + dpiScale(cursorShift) : centre;
        Placement::moveInside(m_friendSelect, {x, y});
        m_inputPosX.clear();
        m_inputPosY.clear();
    }
    // A window that is not shown yet cannot take the keyboard.
    m_friendSelect->show();
    m_friendSelect->activatePopup();
    connect(m_friendSelect, &FriendSelect::signal_close, m_friendSelect, &QObject::deleteLater);
    connect(m_friendSelect, &FriendSelect::signal_close, this, &DynamicDialog::slot_clearFriendSelect);
    connect(m_friendSelect, &FriendSelect::signal_appendMetionFriend, this, &DynamicDialog::slot_appendMetionFriend);
}

void DynamicDialog::slot_selectTopic(const QString& id, bool isHideSearchLine)
{
    const int desktop = desktopHeight();
    const auto placeAtCaret = [&](NewTopicSelect* picker) {
        QPoint at = takeCaretPosition();
        if (at.y() + picker->height() > desktop)
            at.setY(at.y() - picker->height());
        Placement::moveInside(picker, at);
    };

    if (m_topicSelect && m_topicSelect->isVisible()) {
        m_topicSelect->resetTopics();
        if (id == composerId && hasCaretPosition(id))
            placeAtCaret(m_topicSelect);
        return;
    }

    m_topicSelect = new NewTopicSelect(this);
    if (id == composerId) {
        placeAtCaret(m_topicSelect);
    } else {
        const QPoint cursor = QCursor::pos();
        int y = cursor.y() + dpiScale(popupOffset);
        if (y + m_topicSelect->height() + dpiScale(popupOffset) > desktop)
            y = cursor.y() - m_topicSelect->height();
        Placement::moveInside(m_topicSelect, {cursor.x() + dpiScale(cursorShift), y});
        m_inputPosX.clear();
        m_inputPosY.clear();
    }
    // After a "#" typed in the composer the keys stay there, which the window must know before it shows; any other
    // picker takes them once it is shown.
    if (isHideSearchLine) {
        m_topicSelect->hideSearchEdit();
        m_topicSelect->setReplaceCount(0);
    }
    m_topicSelect->show();
    m_topicSelect->activatePopup();
    connect(m_topicSelect, &NewTopicSelect::signal_close, m_topicSelect, &QObject::deleteLater);
    connect(m_topicSelect, &NewTopicSelect::signal_close, this, &DynamicDialog::slot_clearNewTopicSelect);
    connect(m_topicSelect, &NewTopicSelect::signal_addTopicToInput, this, &DynamicDialog::slot_addTopicToInput);
    connect(m_topicSelect, &NewTopicSelect::signal_addTopicToInputWithCount, this,
            &DynamicDialog::slot_addTopicToInputWithCount);
    m_topicSelect->setSourceKey(id);
}

void DynamicDialog::slot_selectImage()
{
    // The draft's own pop-up, kept while the composer was put away, or a new one. Pictures on their way with a
    // post are not the draft's. The composer that asks is in front, and so is all that it holds.
    m_attachments->show();
    ImageUpload* popup = m_attachments->picturePopup();
    if (popup && popup->isVisible())
        return;
    if (!popup)
        popup = m_attachments->newPicturePopup();
    placePicturePopup(popup, QCursor::pos());
    // A window that is not shown yet cannot take the keyboard.
    popup->show();
    popup->activatePopup();
}

void DynamicDialog::placePicturePopup(QWidget* popup, const QPoint& pointer)
{
    int y = pointer.y() + dpiScale(popupOffset);
    if (y + popup->height() + dpiScale(popupOffset) > desktopHeight())
        y = pointer.y() - popup->height();
    Placement::moveInside(popup, {pointer.x() + dpiScale(cursorShift), y});
}

void DynamicDialog::slot_selectEmotion(const QString& statusId)
{
    const QPoint cursor = QCursor::pos();
    int y = cursor.y() + dpiScale(popupOffset);
    if (y + dpiScale(popupOffset) > desktopHeight())
        y = cursor.y();
    MurmelEventProcess::showEmoticonPicker(statusId, QPoint(cursor.x() + dpiScale(cursorShift), y));
}

void DynamicDialog::slot_sendEmotion(const QString& id, const QString& shortcut, const QString& file)
{
    page()->call("addEmotion", id, shortcut, CommonFun::toFileUrl(QFileInfo(file).absoluteFilePath()));
}

void DynamicDialog::slot_appendMetionFriend(const QString& id, const QMap<QString, QString>& frdInfoMap)
{
    for (auto friendEntry = frdInfoMap.cbegin(); friendEntry != frdInfoMap.cend(); ++friendEntry) {
        mentionCounter += 2;
        page()->call("setRemindFriend", friendEntry.value(), id, mentionCounter, friendEntry.key());
    }
}

void DynamicDialog::slot_addTopicToInput(const QString& text, const QString& id)
{
    page()->call("addTopic", text, id);
}

void DynamicDialog::slot_addTopicToInputWithCount(const QString& text, const QString& id, int typedLength)
{
    page()->call("addTopicWithCount", text, id, typedLength);
}

void DynamicDialog::slot_setPublishBtnEnable(bool isEnable)
{
    page()->focusFrame();
    page()->call("setPublishBtnEnable", isEnable);
}

void DynamicDialog::closePickers()
{
    if (m_topicSelect && m_topicSelect->isVisible())
        m_topicSelect->close();
    if (m_friendSelect && m_friendSelect->isVisible())
        m_friendSelect->close();
}

void DynamicDialog::activatePickers()
{
    if (m_topicSelect && m_topicSelect->isVisible())
        m_topicSelect->activatePopup();
    if (m_friendSelect && m_friendSelect->isVisible())
        m_friendSelect->activatePopup();
}

void DynamicDialog::closeComposerPopups()
{
    // The pickers hold nothing yet. Pictures, vote and card are the draft's: they stay with it, shown while the
    // composer is, and the vote button stays off while a vote is attached.
    closePickers();
    updateVoteButton();
}

void DynamicDialog::putAwayPopups()
{
    m_pageInFront = false;
    updateComposerOverlays();
}

void DynamicDialog::bringBackPopups()
{
    m_pageInFront = true;
    updateComposerOverlays();
}

bool DynamicDialog::webViewShown() const
{
    return m_ui->stackedWidget->currentWidget() == m_ui->dynamicPage
           && m_ui->dynamicstackedWidget->currentWidget() == m_ui->webviewpage;
}

bool DynamicDialog::feedInFront() const
{
    return m_pageInFront && webViewShown();
}

bool DynamicDialog::draftInSight() const
{
    // A topic's page, under its header, has the draft's input inline, with the draft's text in it. Its pop-ups belong
    // under its tools, which show once the folded input is clicked.
    const bool topicInput =
        !m_ui->infowidget->isHidden() && m_ui->infostackedWidget->currentWidget() == m_ui->topicinfopage;
    return feedInFront() && (m_composerOpen || (topicInput && page()->call("composerToolsShown").toBool()));
}

void DynamicDialog::updateComposerOverlays()
{
    showMaskWidget(feedInFront() && m_composerOpen);
    if (!draftInSight()) {
        closePickers();
        m_attachments->hide();
        return;
    }
    // Placed once the view that brings the draft back has been laid out.
    if (m_attachments->isPutAway())
        QTimer::singleShot(0, this, &DynamicDialog::bringBackAttachments);
}

void DynamicDialog::bringBackAttachments()
{
    if (!draftInSight() || !m_attachments->isPutAway())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A topic's input brings back what the draft holds; an empty picture pop-up holds nothing of it.
    if (!m_composerOpen)
        m_attachments->closeEmptyPicturePopup();
    // Each opens under its tool as at a click there, wherever the page has moved it meanwhile.
    if (QWidget* const popup = m_attachments->picturePopup())
        placePicturePopup(popup, toolOnScreen(QStringLiteral("pictureTool")));
    if (QWidget* const card = m_attachments->voteCard())
        placeVoteCard(card, toolOnScreen(QStringLiteral("voteTool")));
    m_attachments->show();
}

QPoint DynamicDialog::toolOnScreen(const QString& toolId)
{
    const QVariantList place = page()->call("composerToolPlace", toolId).toList();
    const QPoint inView = place.size() == 2 ? QPoint(place.at(0).toInt(), place.at(1).toInt()) : QPoint();
    return page()->mapToGlobal(inView);
}

// A closed picker is gone for the page at once, though it is deleted only later.
void DynamicDialog::slot_clearFriendSelect()
{
    m_friendSelect = nullptr;
}

void DynamicDialog::slot_clearNewTopicSelect()
{
    m_topicSelect = nullptr;
}
