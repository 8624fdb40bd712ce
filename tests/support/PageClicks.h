// Clicks in a web view as a user does: on the middle of an element, once it has been brought into view.
#pragma once

#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

/// Clicks the first element that the selector finds in the view's main frame.
inline void clickElement(QWebView* view, const QString& selector)
{
    QWebFrame* const frame = view->page()->mainFrame();
    QWebElement element = frame->findFirstElement(selector);
    QVERIFY2(!element.isNull(), qPrintable(selector));
    element.evaluateJavaScript("this.scrollIntoView(false)");
    const QPoint middle = element.geometry().center() - frame->scrollPosition();
    QTest::mouseMove(view, middle);
    QTest::mouseClick(view, Qt::LeftButton, {}, middle);
}
