/*
 * Asks for a duration and reports it with a signal, in one of two modes. Stick mode offers a
 * calendar date and sends the number of days until then; Blacklist mode offers a list of fixed
 * periods and sends the chosen one. The ids given through setStatusId and setTopicId only pass
 * through to the signals, so they must be set before the user confirms.
 */
#include "Forum/ForumSetWidget.h"

#include "common/Dpi.h"
#include "common/Palette.h"
#include "controls/ListV.h"
#include "controls/PopupWindow.h"
#include "controls/StyleSheets.h"
#include "ui_ForumSetWidget.h"

#include <QDateTime>
#include <QKeyEvent>

namespace {

constexpr int defaultStickDays = 3;
constexpr int forGood = -1;

} // namespace

ForumSetWidget::ForumSetWidget(int mode, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ForumSetWidget>())
{
    m_ui->setupUi(this);
    makeFrameless(this, Qt::Tool);
    m_ui->backWidget->setHideBackgroundImage(true);
    m_ui->backWidget->setTitleHeight(35);
    m_ui->btnClose->setUpAsCloseButton();
    m_ui->btnOk->setText(QObject::tr("sure"));
    m_ui->lineEdit->setReadOnly(true);
    fillPeriods();

    connect(m_ui->btnClose, &CIconButtonEx::clicked, this, &ForumSetWidget::slot_close);
    connect(m_ui->btnOk, &PushButtonEx::clicked, this, &ForumSetWidget::slot_okBtnClicked);
    connect(m_ui->dateEdit, &QDateEdit::dateChanged, this, &ForumSetWidget::slot_datechange);
    dpiScaleWidget(this);
    setStyleSheet(loadStyleSheet("Forum/ForumSetWidget", {{"text", colorDarkText}}));
    setMode(mode);
}

ForumSetWidget::~ForumSetWidget() = default;

void ForumSetWidget::fillPeriods()
{
    m_ui->selectTimeComBox->setListType(0);
    const QList<QPair<QString, int>> periods{
        {QStringLiteral("7") + QObject::tr("day"), 7},
        {QStringLiteral("30") + QObject::tr("day"), 30},
        {QStringLiteral("90") + QObject::tr("day"), 90},
        {QObject::tr("permanent"), forGood},
    };
    for (const auto& [text, days] : periods) {
        m_ui->selectTimeComBox->addItem(text, ListV::DisplayTextRole);
        // The days are stored as item data on the row just added, whose index is count() - 1.
        // slot_okBtnClicked reads them from there, so the translated texts play no part in the
        // result.
        m_ui->selectTimeComBox->setItemData(m_ui->selectTimeComBox->count() - 1, days, Qt::UserRole);
    }
    m_ui->selectTimeComBox->setCurrentIndex(0);
}

void ForumSetWidget::setMode(int mode)
{
    m_mode = mode == Stick ? Stick : Blacklist;
    const bool sticks = m_mode == Stick;
    m_ui->selectTimeComBox->setVisible(!sticks);
    m_ui->selectTimeWidget->setVisible(sticks);
    // A ban keeps the period chosen last; a sticky post starts from the default each time.
    if (sticks)
        resetDate();
    m_ui->titleLabel->setText(sticks ? QObject::tr("topendtime") : QObject::tr("addblacktime"));
}

void ForumSetWidget::resetDate()
{
    const QDateTime now = QDateTime::currentDateTime();
    // With today the 10th, the earliest choice is the 11th and the preset is the 13th.
    m_ui->dateEdit->setMinimumDateTime(now.addDays(1));
    m_ui->dateEdit->setDateTime(now.addDays(defaultStickDays));
    // dateChanged is not emitted when the date stays the same, as on a second opening that day, so
    // the text field is filled directly.
    slot_datechange(m_ui->dateEdit->date());
}

void ForumSetWidget::slot_close()
{
    close();
}

void ForumSetWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        slot_close();
    else
        QWidget::keyPressEvent(event);
}

void ForumSetWidget::slot_datechange(const QDate& date)
{
    m_ui->lineEdit->setText(date.toString(QStringLiteral("yyyy-MM-dd")));
}

void ForumSetWidget::slot_okBtnClicked()
{
    if (m_mode == Stick) {
        // daysTo counts calendar days and ignores the time of day: from 23:00 on the 10th to the
        // 13th is 3, not 2.
        const int days = int(QDateTime::currentDateTime().daysTo(m_ui->dateEdit->dateTime()));
        emit signal_stick(m_statusId, 1, m_topicId, days);
    } else {
        const int row = m_ui->selectTimeComBox->currentIndex();
        emit signal_addBlackList(m_statusId, m_ui->selectTimeComBox->itemData(row, Qt::UserRole).toInt());
    }
    close();
}

#include "moc_ForumSetWidget.cpp"
