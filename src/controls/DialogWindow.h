// What the message box and the prompt dialog have in common as windows.
#pragma once

class QDialog;

/// Makes the dialog frameless, always on top and draggable, and gives it the client's icon.
void setUpDialogWindow(QDialog* dialog);
