#include "controls/DialogWindow.h"

#include "controls/Placement.h"
#include "controls/PopupWindow.h"
#include "controls/WindowDragger.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QPointer>

namespace {

const QString placerName = QStringLiteral("dialogPlacer");

/// Opens the dialog over the window it belongs to on every show, or where its owner moved it, kept inside the
/// screen's free area either way.
class DialogPlacer : public QObject
{
public:
    explicit DialogPlacer(QDialog* dialog)
        : QObject(dialog)
    {
        setObjectName(placerName);
        dialog->installEventFilter(this);
    }

    QPointer<const QWidget> over;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* const dialog = static_cast<QDialog*>(watched);
        if (dialog->testAttribute(Qt::WA_Moved) && !m_placed) {
            Placement::moveInside(dialog, dialog->pos());
        } else {
            Placement::centreOver(dialog, target(dialog));
            m_placed = true;
        }
        return false;
    }

private:
    const QWidget* target(const QDialog* dialog) const
    {
        if (dialog->parentWidget())
            return dialog->parentWidget();
        if (over)
            return over;
        const QWidget* const active = QApplication::activeWindow();
        return active != dialog ? active : nullptr;
    }

    bool m_placed = false;
};

} // namespace

void setUpDialogWindow(QDialog* dialog)
{
    makeFrameless(dialog, Qt::Dialog | Qt::WindowStaysOnTopHint);
    dialog->setWindowIcon(QIcon("Resources/images/SysTrayIcon/MiniToTaskBar.png"));
    new WindowDragger(dialog);
    new DialogPlacer(dialog);
}

void placeDialogOver(QDialog* dialog, const QWidget* over)
{
    // Only setUpDialogWindow() gives a dialog a child of this name.
    if (QObject* const placer = dialog->findChild<QObject*>(placerName, Qt::FindDirectChildrenOnly))
        static_cast<DialogPlacer*>(placer)->over = over;
}
