#include "dynamic/page/ViewInFront.h"

#include <QWebElement>
#include <QWebFrame>

namespace {

/// The lists of both pages; the script hides all but the one in front.
const QString viewInFront = QStringLiteral("#feedViews > .feed-view:not(.is-hidden)");

} // namespace

QString htmlOfViewInFront(QWebFrame* frame)
{
    const QWebElement shown = frame->findFirstElement(viewInFront);
    if (shown.isNull())
        return frame->toHtml();
    return QStringLiteral("<body>") + shown.toOuterXml() + QStringLiteral("</body>");
}
