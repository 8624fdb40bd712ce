// Puts small widgets inside the right end of a line edit.
#pragma once

#include <QList>

class CIconButtonEx;
class QLineEdit;
class QWidget;

/// A square glyph button for a field; the side is in design pixels.
CIconButtonEx* createFieldButton(QChar glyph, int side, QWidget* parent);

/// Lays the widgets, which have fixed sizes, over the field's right end and keeps its text clear of them.
void embedInField(QLineEdit* field, const QList<QWidget*>& widgets, int rightMargin);
