// What the message box and the prompt dialog have in common as windows.
#pragma once

class QDialog;

/// Makes the dialog frameless, always on top and draggable, gives it the client's icon and opens it over the
/// window of its parent (the screen's middle without one), inside the screen's free area.
void setUpDialogWindow(QDialog* dialog);
