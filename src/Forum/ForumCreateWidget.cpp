/*
 * Gathers title, body, board and attachments into one post and holds the draft until the result is
 * known. Changes to the text, the board or the upload state lead to applyPublishRule(), which sets
 * the publish button from canPublish(). A click runs slot_createNewPost(), which turns back
 * offline, repeated and two-card drafts, and then send(), which hands the cards to ForumManager
 * ahead of the request. publishFinished() brings the outcome: success empties and closes the
 * composer through slot_close(), while failure leaves the draft in place for another try.
 */
#include "Forum/ForumCreateWidget.h"

#include "Forum/ForumManager.h"
#include "common/Dpi.h"
#include "common/Palette.h"
#include "composer/ComposerAttachments.h"
#include "controls/CMenuEx.h"
#include "controls/ErrorMessage.h"
#include "controls/StyleSheets.h"
#include "dynamic/DynamicWarnDialog.h"
#include "emotion/CEmoticonManager.h"
#include "host/DynamicSignalSender.h"
#include "host/MurmelEventProcess.h"
#include "ui_ForumCreateWidget.h"

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto repeatPostGuard = 10min;
constexpr int longestBody = 1000;
constexpr int titleBarHeight = 35;
constexpr int boardRowHeight = 30;
constexpr int boardRowsShown = 5;

constexpr QChar emoticonGlyph(0xE612);
constexpr QChar pictureGlyph(0xE613);
constexpr QChar mentionGlyph(0xE62E);
constexpr QChar voteGlyph(0xE6C5);

} // namespace

ForumCreateWidget::ForumCreateWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ForumCreateWidget>())
    , m_attachments(new ComposerAttachments(this))
{
    m_ui->setupUi(this);
    // The timer serves as a flag that slot_createNewPost() reads with isActive(); single shot lets
    // it lapse after one interval instead of starting again.
    m_repeatGuard.setSingleShot(true);
    setUpControls();
    connectControls();
    connectAttachments();
    // Fills in the counter and the button state for the empty draft, since no text change has been
    // signalled yet.
    slot_contentTextChanged();

    dpiScaleWidget(this);
    // Kept here because setFixedHeight() in resizeEvent() overwrites the maximum; without this
    // copy a panel once made lower could not grow back.
    m_panelHeight = m_ui->backWidget->maximumHeight();
    // Not on the composer itself, from which its pop-ups would inherit the sheet.
    const StyleValues colors{
        {"text", colorDarkText}, {"hint", colorHintGrey}, {"paper", colorWhite}, {"border", colorLightGrey}};
    m_ui->widget->setStyleSheet(loadStyleSheet("Forum/ForumCreateWidget", colors));
    m_ui->lineEdit->setStyleSheet(CMenuEx::menuStyleSheet(CMenuEx::TextOnly));
}

ForumCreateWidget::~ForumCreateWidget() = default;

void ForumCreateWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Over a window lower than the panel, its body gives up the height, so that its tools stay in the window.
    const QMargins margins = m_ui->verticalLayout_3->contentsMargins();
    const int room = height() - margins.top() - margins.bottom();
    // With a panel height of 600 and margins of 10 above and below, a window 500 high leaves room
    // for 480, and one 900 high gives the full 600. The outer bound keeps a window smaller than
    // its margins from asking for a negative height.
    m_ui->backWidget->setFixedHeight(std::max(0, std::min(m_panelHeight, room)));
}

void ForumCreateWidget::setUpControls()
{
    m_ui->backWidget->setHideBackgroundImage(true);
    m_ui->backWidget->setTitleHeight(titleBarHeight);
    m_ui->btnClose->setUpAsCloseButton();
    m_ui->shareWidget->hide();
    m_ui->comboBox->setListType(ListV::ChoiceList);
    // Lets eventFilter() take Ctrl+V before the text field handles it.
    m_ui->textEdit->installEventFilter(this);
    // Focus given to the composer lands in the title line.
    setFocusProxy(m_ui->lineEdit);

    const auto setUpTool = [](CPushButtonIconEx* tool, QChar glyph, const QString& text) {
        tool->setFlat(true);
        tool->setIconAndText(glyph, text);
    };
    setUpTool(m_ui->pbtnEmotion, emoticonGlyph, QObject::tr("emotion"));
    setUpTool(m_ui->pbtnImage, pictureGlyph, QObject::tr("pic"));
    setUpTool(m_ui->pbtnMetion, mentionGlyph, QObject::tr("friends"));
    setUpTool(m_ui->pbtnVote, voteGlyph, QObject::tr("vote"));
}

void ForumCreateWidget::connectControls()
{
    connect(m_ui->btnClose, &CIconButtonEx::clicked, this, &ForumCreateWidget::slot_close);
    connect(m_ui->pbtnCreate, &PushButtonEx::clicked, this, &ForumCreateWidget::slot_createNewPost);
    connect(m_ui->pbtnEmotion, &CPushButtonIconEx::clicked, this, &ForumCreateWidget::slot_showEmotionWidget);
    connect(m_ui->pbtnImage, &CPushButtonIconEx::clicked, this, &ForumCreateWidget::slot_showImageWidget);
    connect(m_ui->pbtnMetion, &CPushButtonIconEx::clicked, this, &ForumCreateWidget::slot_showMetionWidget);
    connect(m_ui->pbtnVote, &CPushButtonIconEx::clicked, this, &ForumCreateWidget::slot_showVoteWidget);

    connect(m_ui->comboBox, qOverload<int>(&ComboboxEx::currentIndexChanged), this,
            &ForumCreateWidget::slot_selectPanel);
    connect(m_ui->lineEdit, &QLineEdit::textChanged, this, &ForumCreateWidget::slot_LineEditTextChanged);
    connect(m_ui->textEdit, &QTextEdit::textChanged, this, &ForumCreateWidget::slot_contentTextChanged);
    connect(m_ui->textEdit, &QTextEdit::cursorPositionChanged, this, &ForumCreateWidget::slot_cursorPosChanged);
    connect(m_ui->textEdit, &CInputTextEdit::signal_paste, this, &ForumCreateWidget::slot_paste);
    // Queued, so the insertion runs from the event loop after the sender's code has returned.
    // slot_selectEmoticon() drops choices that carry another input's id.
    connect(DynamicSignalSender::instance(), &DynamicSignalSender::signal_selectEmoticon, this,
            &ForumCreateWidget::slot_selectEmoticon, Qt::QueuedConnection);
}

void ForumCreateWidget::setTopicList(const QList<TopicData>& boards, const QString& currentTopicId)
{
    // Rows are added in the order of this list, so the selector's index is also the index with
    // which send() looks up the board.
    m_boards = boards;
    ComboboxEx* const selector = m_ui->comboBox;
    selector->clear();
    selector->clearEditText();
    for (const TopicData& board : boards) {
        selector->addItem(board.getTopicName());
        if (board.getTopicId() == currentTopicId)
            selector->setCurrentIndex(selector->count() - 1);
    }
    // Three boards give a list 90 high without a scroll bar; eight give 150, which is five rows,
    // and a scroll bar for the rest.
    selector->setListHeight(boardRowHeight * qMin(boards.size(), boardRowsShown));
    selector->setScrollBarShown(boards.size() > boardRowsShown);
    // Needed besides the index signal, because clearing the edit text alone does not change the
    // index.
    applyPublishRule();
}

// A row that can be picked is a board, so the rule's board test holds for it.
void ForumCreateWidget::slot_selectPanel(int /*index*/)
{
    applyPublishRule();
}

void ForumCreateWidget::slot_LineEditTextChanged(const QString& /*text*/)
{
    applyPublishRule();
}

int ForumCreateWidget::bodyLength() const
{
    // Surrounding white space does not count, so a body of blanks has length 0 and cannot be
    // published. An inserted picture is one character in the plain text, so a single emoticon is
    // enough for a body.
    return m_ui->textEdit->toPlainText().trimmed().size();
}

bool ForumCreateWidget::canPublish() const
{
    // The limit is inclusive: 1000 characters pass, 1001 do not. The title and the board name are
    // trimmed as well, so blanks in either hold the post back.
    const int length = bodyLength();
    return length > 0 && length <= longestBody && !m_isUploading && !m_ui->lineEdit->text().trimmed().isEmpty()
           && !m_ui->comboBox->currentText().trimmed().isEmpty();
}

void ForumCreateWidget::applyPublishRule()
{
    m_ui->pbtnCreate->setButtonEnabled(canPublish());
}

void ForumCreateWidget::slot_setCreateBtnEnable(bool isEnable)
{
    // Stores the upload state instead of setting the button directly, so the end of an upload
    // cannot enable the button for a draft that still lacks a title, a body or a board.
    m_isUploading = !isEnable;
    applyPublishRule();
}

void ForumCreateWidget::slot_contentTextChanged()
{
    // The number goes below zero for a body that is too long: 1030 characters show -30, and the
    // button is disabled by the same length.
    m_ui->lblCount->setText(QObject::tr("editnumberrest").replace("%1", QString::number(longestBody - bodyLength())));
    applyPublishRule();
}

void ForumCreateWidget::slot_createNewPost()
{
    if (!MurmelEventProcess::isOnline()) {
        ErrorMessage::inform(QObject::tr("tip"), QObject::tr("offlineretryonline"), this);
        return;
    }
    // Checked again here, so that sending does not depend on the button's state alone.
    if (!canPublish())
        return;

    const Draft draft{m_ui->lineEdit->text(), m_ui->textEdit->toHtml()};
    // Compares title and body HTML, not the board or the attachments, so the same text for another
    // board is also held back. The record outlives slot_close(), which means that retyping a post
    // within the ten minutes is caught too.
    if (m_repeatGuard.isActive() && draft == m_lastSent) {
        showWarnTip(QObject::tr("tenminpostagain"), false);
        return;
    }
    // A post carries one card; the user says which of the two goes.
    if (m_attachments->holdsTwoCards()) {
        showWarnTip(QObject::tr("onecardperpost"), false);
        return;
    }
    // The three marks are set before send(), so that a result which came back during the call
    // would already find them.
    m_lastSent = draft;
    m_awaitsResult = true;
    m_repeatGuard.start(repeatPostGuard);
    send(draft);
}

void ForumCreateWidget::send(const Draft& draft)
{
    ForumManager* const forum = ForumManager::instance();
    const CardKind card = m_attachments->cardKind();
    const bool sharesVote = card == CardKind::Vote;
    // The cards are handed over whatever the kind; the flags passed to requestPublish() say which
    // one belongs to the post. A shared vote takes precedence over the vote made for this post,
    // and either one sets the vote flag.
    forum->setServiceCard(m_cards.service);
    forum->setVoteShare(sharesVote ? m_cards.vote : m_attachments->vote());
    forum->setLinkShare(m_cards.link);

    // Emoticon images become shortcuts first, and the mentions get their spans in the result.
    const QString content =
        m_attachments->mentions().withSpans(CEmoticonManager::instance()->imagesToShortcuts(draft.bodyHtml));
    const ComposerAttachments::Pictures pictures = m_attachments->pictures();
    forum->requestPublish(content, draft.title.toHtmlEscaped(), pictures.names, pictures.fileSizes, pictures.sizes,
                          m_boards.at(m_ui->comboBox->currentIndex()).getTopicId(), card == CardKind::Service,
                          sharesVote || m_attachments->voteCard(), card == CardKind::Link);
}

void ForumCreateWidget::publishFinished(bool success)
{
    if (!success) {
        m_awaitsResult = false;
        // Without this the unchanged draft would count as a repeat and could not be sent again for
        // ten minutes.
        m_repeatGuard.stop();
    } else if (m_awaitsResult) {
        slot_close();
    }
}

// Serves the close button and an accepted post alike. Clearing m_awaitsResult at the start means
// that a success arriving after the user has closed the composer does not close it again over a
// new draft.
void ForumCreateWidget::slot_close()
{
    // A vote that has gone out with the post must stay on the server; any other goes with the draft.
    if (std::exchange(m_awaitsResult, false))
        m_attachments->dropVote();
    closePopups();
    m_attachments->end();
    // The card went with the draft, and with it the reason to hold the vote tool.
    updateVoteTool();

    m_ui->shareWidget->hide();
    m_ui->textEdit->slot_clear();
    m_ui->lineEdit->clear();
    m_ui->comboBox->clear();
    m_ui->comboBox->clearEditText();
    // A post accepted while the composer is put away ends here, and bringBack() then has nothing
    // to show.
    m_isPutAway = false;
    close();
}

void ForumCreateWidget::showWarnTip(const QString& text, bool success)
{
    DynamicWarnDialog::showOver(this, text, success);
}

void ForumCreateWidget::followSkin()
{
    m_ui->pbtnCreate->followSkin();
    m_ui->comboBox->followSkin();
}

#include "moc_ForumCreateWidget.cpp"
