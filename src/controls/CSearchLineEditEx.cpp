#include "controls/CSearchLineEditEx.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "controls/FieldButtons.h"
#include "controls/Glyphs.h"
#include "data/SysUIData.h"
#include "ui_CSearchLineEditEx.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

constexpr int labelSide = 16;
constexpr int labelMargin = 5;
constexpr int searchGlyphSize = 12;
constexpr int clearGlyphSize = 10;

bool isLeftRelease(const QEvent& event)
{
    return event.type() == QEvent::MouseButtonRelease
           && static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

} // namespace

CSearchLineEditEx::CSearchLineEditEx(QWidget* parent)
    : LineEditWrapper(parent)
{
    Ui::CSearchLineEditEx form;
    form.setupUi(this);
    wrap(form.lineEdit);

    m_iconLabel = new QLabel(lineEdit());
    m_iconLabel->setFixedSize(dpiScaleSizeKeepMax(labelSide, labelSide));
    m_iconLabel->setCursor(Qt::ArrowCursor);
    m_iconLabel->setStyleSheet(QStringLiteral("color:%1;").arg(CommonFun::themeData()->getField47()));
    m_iconLabel->installEventFilter(this);
    m_iconLabel->hide();
    embedInField(lineEdit(), {m_iconLabel}, labelMargin);

    // Queued, since the click that brings the focus would undo a selection made now.
    connect(this, &CSearchLineEditEx::signal_setSelectAll, this, &CSearchLineEditEx::slot_setSelectAll,
            Qt::QueuedConnection);
}

void CSearchLineEditEx::enableSearchButton(bool)
{
    slot_changeSearchBtnImg(lineEdit()->text());
    m_iconLabel->show();
}

void CSearchLineEditEx::setSearchButtonMode(int mode)
{
    if (mode == WithSearchButton)
        enableSearchButton();
}

void CSearchLineEditEx::setShowSearchGlyph(bool show)
{
    m_showSearchGlyph = show;
}

void CSearchLineEditEx::clearSilently()
{
    const QScopedValueRollback silent(m_emitEmptyText, false);
    clear();
    clearFocus();
}

bool CSearchLineEditEx::eventFilter(QObject* watched, QEvent* event)
{
    const bool filtered = LineEditWrapper::eventFilter(watched, event);
    if (watched == m_iconLabel && isLeftRelease(*event))
        clear();
    else if (event->type() == QEvent::FocusIn && !lineEdit()->text().isEmpty())
        emit signal_setSelectAll();
    return filtered;
}

void CSearchLineEditEx::slot_TextChanged(const QString& text)
{
    slot_changeSearchBtnImg(text);
    if (m_emitEmptyText || !text.isEmpty())
        emit textChanged(text);
}

void CSearchLineEditEx::slot_changeSearchBtnImg(const QString& text)
{
    QFont font = CommonFun::iconFont();
    font.setPixelSize(dpiScale(text.isEmpty() ? searchGlyphSize : clearGlyphSize));
    m_iconLabel->setFont(font);

    const QChar idleGlyph = m_showSearchGlyph ? Glyph::search : QChar::Space;
    m_iconLabel->setText(text.isEmpty() ? idleGlyph : Glyph::close);
}

void CSearchLineEditEx::slot_setSelectAll()
{
    if (lineEdit()->hasSelectedText())
        lineEdit()->deselect();
    else
        selectAll();
}

#include "moc_CSearchLineEditEx.cpp"
