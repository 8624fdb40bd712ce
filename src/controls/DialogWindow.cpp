#include "controls/DialogWindow.h"

#include "controls/PopupWindow.h"
#include "controls/WindowDragger.h"

#include <QDialog>
#include <QIcon>

void setUpDialogWindow(QDialog* dialog)
{
    makeFrameless(dialog, Qt::Dialog | Qt::WindowStaysOnTopHint);
    dialog->setWindowIcon(QIcon("Resources/images/SysTrayIcon/MiniToTaskBar.png"));
    new WindowDragger(dialog);
}
