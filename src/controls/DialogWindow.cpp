#include "controls/DialogWindow.h"

#include "controls/Placement.h"
#include "controls/PopupWindow.h"
#include "controls/WindowDragger.h"

#include <QDialog>
#include <QEvent>
#include <QIcon>

namespace {

/// Opens the dialog over the window it belongs to on every show, or where its owner moved it, kept inside the
/// screen's free area either way.
class DialogPlacer : public QObject
{
public:
    explicit DialogPlacer(QDialog* dialog)
        : QObject(dialog)
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* const dialog = static_cast<QDialog*>(watched);
        if (dialog->testAttribute(Qt::WA_Moved) && !m_placed) {
            Placement::moveInside(dialog, dialog->pos());
        } else {
            Placement::centreOver(dialog, dialog->parentWidget());
            m_placed = true;
        }
        return false;
    }

private:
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
