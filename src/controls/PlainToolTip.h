// A tooltip decides by itself whether its text is markup, which a name from outside must not be.
#pragma once

#include <QTextDocument>

/// The tooltip that shows the text as it stands.
inline QString plainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}
