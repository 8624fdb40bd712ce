/*
 * Writes the current DPI factor onto the frame's root element as text; a null frame is skipped.
 */
#include "dynamic/page/PageScale.h"

#include "common/Dpi.h"

#include <QWebElement>
#include <QWebFrame>

void markPageScale(QWebFrame* frame)
{
    if (frame)
        frame->documentElement().setAttribute("data-scale", QString::number(currentDpiScaleFactor()));
}
