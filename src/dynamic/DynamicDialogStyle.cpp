/*
 * Dresses the dialog and keeps its looks in step with the skin, the language and the composer.
 * Style sheets are templates filled with colours: initStyle applies them first, and slot_changSkin
 * renews the parts that depend on the accent colour. showMask records in m_composerOpen whether
 * the composer is open and leaves the drawing to updateComposerOverlays, while showMaskWidget,
 * placeMask and applyFillerStyles dim the area above the web view.
 */
#include "dynamic/DynamicDialog.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "composer/ComposerAttachments.h"
#include "composer/LoadingMovie.h"
#include "controls/CPushButtonIconEx.h"
#include "controls/Skin.h"
#include "data/SysUIData.h"
#include "dynamic/DeleteComment.h"
#include "dynamic/TopicWidget.h"
#include "dynamic/page/FeedWebView.h"
#include "ui_DynamicDialog.h"

namespace {

// In the sheets with rgba, %1 takes the three colour parts as one text and %2 the alpha; filled()
// relies on that order.
const QString topicNameSheet =
    QStringLiteral("QLabel#topicname{font-size: 20px;color: rgba(%1, %2);text-align: right;}");
const QString topicDescriptionSheet =
    QStringLiteral("QLabel#topicdescribe{font-size: 14px;color: rgba(%1, %2);vertical-align:top;}");
const QString webViewSheet = QStringLiteral("QWebView{background: transparent;border-width: 0px;}");
const QString failurePictureSheet =
    QStringLiteral("QLabel#loadFailImageLabel{border-image: url(Resources/images/icon/bg_file_illustrate_06.png);}");
const QString backgroundSheet = QStringLiteral("background-color:rgba(%1, %2);");
const QString reloadButtonSheet =
    QStringLiteral("QPushButton#reloadbtn{background:transparent;font: 14px '微软雅黑';color:%1;}"
                   "QPushButton#reloadbtn::hover{background:transparent;}"
                   "QPushButton#reloadbtn::pressed{background:transparent;}");
const QString labelColourSheet = QStringLiteral("font-size: 14px; color: rgba(%1, %2);");

const QString topicNameColour = QStringLiteral("50,41,38");
const QString topicDescriptionColour = QStringLiteral("112,112,112");
const QString userTextColour = QStringLiteral("255,255,255");
const QString fillerColour = QStringLiteral("242,243,245");
const QString maskColour = QStringLiteral("0,0,0");
constexpr int opaque = 255;
// Alpha runs from 0 to 255 here, so 102 is a black of 40 percent.
constexpr int maskAlpha = 102;

// filled(backgroundSheet, maskColour, maskAlpha), for example, gives "background-color:rgba(0,0,0,
// 102);".
QString filled(const QString& sheet, const QString& colour, int alpha)
{
    return sheet.arg(colour).arg(alpha);
}

// Holds the texts of a tab as untranslated keys. QT_TRANSLATE_NOOP merely marks them for the
// translation tools; dress() translates them at each call, which is why retranslateTexts can call
// it again after a change of language.
struct TabLook
{
    ushort glyph;
    const char* text;
    const char* toolTip;
};

// clang-format off
const TabLook hotTab{0xE61B, QT_TRANSLATE_NOOP("QObject", "hotStatusSort"), QT_TRANSLATE_NOOP("QObject", "latestPublish")};
// Translations are found by these exact strings, so a key changed here has to change in the
// translation files too.
const TabLook squareTab{0xE615, QT_TRANSLATE_NOOP("QObject", "all"), QT_TRANSLATE_NOOP("QObject", "dynamicEveryOnePublish")};
const TabLook momentsTab{0xE630, QT_TRANSLATE_NOOP("QObject", "foucs"), QT_TRANSLATE_NOOP("QObject", "dynamicFriendPublish")};
// clang-format on

void dress(CPushButtonIconEx* tab, const TabLook& look)
{
    tab->setIconAndText(QString(QChar(look.glyph)), QObject::tr(look.text));
    tab->setToolTip(QObject::tr(look.toolTip));
}

} // namespace

QString DynamicDialog::accentColor() const
{
    // The leading :: picks the free function. Without it the method would call itself without end.
    return ::accentColor();
}

QString DynamicDialog::hoverColor() const
{
    return CommonFun::themeData()->getButtonHoverBackgroundColor();
}

// The sheets for the dialog's children are joined into one call because a second setStyleSheet on
// the same widget replaces the first. Labels filled with other people's text are set to plain
// text, as a QLabel by default renders what looks like HTML.
void DynamicDialog::initStyle()
{
    setStyleSheet(webViewSheet + failurePictureSheet + filled(topicNameSheet, topicNameColour, opaque)
                  + filled(topicDescriptionSheet, topicDescriptionColour, opaque));
    m_ui->btnTopicShare->setIconAndText(QString(QChar(0xE6C8)), QObject::tr("shareTopic"));
    m_ui->reloadbtn->setStyleSheet(reloadButtonSheet.arg(accentColor()));
    dress(m_ui->pbtnHotSort, hotTab);
    dress(m_ui->pbtnTimeSort, squareTab);
    dress(m_ui->pbtnMoment, momentsTab);
    m_ui->userInfoWidget->setStyleSheet(
        QStringLiteral("QWidget#userInfoWidget{border-image:url(Resources/images/Dynamic/home_BG.png)}"));
    m_ui->usernamelabel->setStyleSheet(filled(labelColourSheet, userTextColour, opaque));
    m_ui->usersignlabel->setStyleSheet(filled(labelColourSheet, userTextColour, opaque));
    // Names, signatures and descriptions are other people's words.
    for (QLabel* label :
         {m_ui->topicname, m_ui->topicdescribe, m_ui->discussNumLabel, m_ui->usernamelabel, m_ui->usersignlabel})
        label->setTextFormat(Qt::PlainText);
}

void DynamicDialog::applyFillerStyles(bool dimmed)
{
    m_mask->setStyleSheet(filled(backgroundSheet, maskColour, maskAlpha));
    // All six fillers get the page colour first, so a call with dimmed false also takes the mask
    // colour off the two that are darkened below.
    for (QWidget* filler :
         {m_ui->widget_3, m_ui->widget_4, m_ui->widget_6, m_ui->widget_7, m_ui->widget_8, m_ui->widget_9})
        filler->setStyleSheet(filled(backgroundSheet, fillerColour, opaque));
    if (dimmed) {
        m_ui->widget_3->setStyleSheet(filled(backgroundSheet, maskColour, maskAlpha));
        m_ui->widget_4->setStyleSheet(filled(backgroundSheet, maskColour, maskAlpha));
    }
}

void DynamicDialog::retranslateTexts()
{
    setWindowTitle(QObject::tr("topic"));
    // The width is measured from the text the button holds now, so its translation has to be set
    // before this method runs.
    m_ui->reloadbtn->setFixedWidth(m_ui->reloadbtn->fontMetrics().horizontalAdvance(m_ui->reloadbtn->text()));
    dress(m_ui->pbtnHotSort, hotTab);
    dress(m_ui->pbtnTimeSort, squareTab);
    dress(m_ui->pbtnMoment, momentsTab);
    for (CPushButtonIconEx* tab : {m_ui->pbtnHotSort, m_ui->pbtnTimeSort, m_ui->pbtnMoment}) {
        if (tab->isChecked())
            tab->updateStyle(true);
    }
}

// Closing drops what belonged to the open composer: input position, pickers and card. Opening
// leaves the card kind alone, so callers may set the card before or after showMask(true).
void DynamicDialog::showMask(bool show)
{
    m_composerOpen = show;
    if (!show) {
        m_inputPosX.clear();
        m_inputPosY.clear();
        // A picker that was open for the composer goes with it.
        closePickers();
        // So does a share closed unsent, whose card the page has hidden: it no longer holds the vote tool.
        m_attachments->setCardKind(CardKind::None);
    }
    updateComposerOverlays();
}

void DynamicDialog::showMaskWidget(bool show)
{
    // Restyles only when the state changes. isHidden() tells the mask's own state, whereas
    // isVisible() would also be false while a parent is hidden.
    if (show != !m_mask->isHidden())
        applyFillerStyles(show);
    if (!show) {
        m_mask->hide();
        return;
    }
    // Done on each call with true, even if the mask is already up, so that it follows a web view
    // that has moved.
    placeMask();
    m_mask->show();
    m_mask->raise();
}

void DynamicDialog::placeMask()
{
    // The mask reaches from the top of backWidget to the top of the web view: one that starts 120
    // pixels down gives a height of 120. mapTo needs backWidget to be an ancestor of
    // webViewWidget.
    const int top = m_ui->webViewWidget->mapTo(m_ui->backWidget, QPoint()).y();
    m_mask->setGeometry(0, 0, m_ui->backWidget->width(), std::max(0, top));
}

// Exactly the given tab ends up checked; a null pointer matches none and clears all three.
void DynamicDialog::checkTab(const CPushButtonIconEx* tab)
{
    for (CPushButtonIconEx* button : {m_ui->pbtnTimeSort, m_ui->pbtnHotSort, m_ui->pbtnMoment}) {
        button->setChecked(button == tab);
        button->updateStyle(button == tab);
    }
}

void DynamicDialog::startLoadingAnimation()
{
    showLoadingMovie(m_ui->loadingLabel_2, true);
    m_ui->loadingWidget_2->show();
}

void DynamicDialog::stopLoadingAnimation()
{
    showLoadingMovie(m_ui->loadingLabel_2, false);
    m_ui->loadingWidget_2->hide();
}

void DynamicDialog::slot_changSkin()
{
    // The script function exists only once the page has loaded. showPublishInput calls this slot
    // again if m_skinApplied is still unset when the composer opens.
    if (page()->isLoaded())
        page()->call("changSkin", accentColor(), hoverColor());
    // The page's tree has been scaled by now, so the new sheet is scaled here.
    m_ui->reloadbtn->setStyleSheet(dpiScaleStyleSheet(reloadButtonSheet.arg(accentColor())));
    // A checked tab keeps its colours while the mouse passes, so it takes the new accent here.
    for (CPushButtonIconEx* tab : {m_ui->pbtnHotSort, m_ui->pbtnTimeSort, m_ui->pbtnMoment}) {
        if (tab->isChecked())
            tab->updateStyle(true);
    }
    DeleteComment::instance()->applyButtonStyle();
    m_ui->topiclistPage->updateSkin();
    update();
}

void DynamicDialog::slot_SkinChange(const SysUIData& /*skin*/)
{
    // The argument is not needed, as the colours are read afresh through accentColor() and
    // hoverColor().
    slot_changSkin();
    update();
}
