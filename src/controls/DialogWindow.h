// What the message box and the prompt dialog have in common as windows.
#pragma once

class QDialog;
class QWidget;

/// Makes the dialog frameless, always on top and draggable, gives it the client's icon and opens it over a window
/// on each show, inside the screen's free area: over its parent's window, the one placeDialogOver() named, or the
/// active window, in that order.
void setUpDialogWindow(QDialog* dialog);

/// Opens the dialog over that widget's window without making it the dialog's parent, whose style sheets the
/// dialog would take on.
void placeDialogOver(QDialog* dialog, const QWidget* over);
