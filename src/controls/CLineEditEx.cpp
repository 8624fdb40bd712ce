/*
 * Wraps the form's line edit through LineEditWrapper and adds a separator and a delete button on
 * request. The two are created together and shown or hidden together, and a click is only passed
 * on as signal_delete(). The event filter reports lost focus and stops pastes that would insert
 * nothing.
 */
#include "controls/CLineEditEx.h"

#include "common/CommonFun.h"
#include "common/Dpi.h"
#include "controls/CIconButtonEx.h"
#include "controls/CMenuEx.h"
#include "controls/FieldButtons.h"
#include "controls/Glyphs.h"
#include "data/SysUIData.h"
#include "ui_CLineEditEx.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr QMargins textMargins(0, 1, 2, 1);
constexpr int deleteButtonSide = 22;
constexpr int deleteButtonMargin = 5;
constexpr int separatorHeight = 18;

// True for the paste shortcut while the clipboard has no text, for instance when it holds only an
// image.
bool pastesNothing(const QEvent& event)
{
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).matches(QKeySequence::Paste)
           && QGuiApplication::clipboard()->text().isEmpty();
}

} // namespace

CLineEditEx::CLineEditEx(QWidget* parent)
    : LineEditWrapper(parent)
{
    // The form object may be local: setupUi() makes the widgets children of this one, so they
    // outlive it.
    Ui::CLineEditEx form;
    form.setupUi(this);
    wrap(form.lineEdit);
    lineEdit()->setTextMargins(textMargins);
    // Themes the inner editor's standard context menu, at the size of the other menus.
    setStyleSheet(dpiScaleStyleSheet(CMenuEx::menuStyleSheet(CMenuEx::TextOnly)));
}

void CLineEditEx::enableDeleteButton()
{
    // A second call would otherwise put another separator and button into the field.
    if (m_deleteButton)
        return;

    m_deleteButton = createFieldButton(Glyph::close, deleteButtonSide, this);
    connect(m_deleteButton, &CIconButtonEx::clicked, this, &CLineEditEx::signal_delete);

    m_separatorLabel = new QLabel(this);
    m_separatorLabel->setFixedSize(dpiScaleSizeKeepMax(1, separatorHeight));
    m_separatorLabel->setStyleSheet(
        QStringLiteral("QLabel{background-color:%1;}").arg(CommonFun::themeData()->getField56()));

    embedInField(lineEdit(), {m_separatorLabel, m_deleteButton}, deleteButtonMargin);
}

void CLineEditEx::setDeleteButtonVisible(bool visible)
{
    if (!m_deleteButton)
        return;
    m_deleteButton->setVisible(visible);
    m_separatorLabel->setVisible(visible);
}

bool CLineEditEx::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        emit signal_foucsout();
    // An empty paste ends here and never reaches the base filter or the editor. A focus loss still
    // travels on after its signal.
    return pastesNothing(*event) || LineEditWrapper::eventFilter(watched, event);
}

#include "moc_CLineEditEx.cpp"
