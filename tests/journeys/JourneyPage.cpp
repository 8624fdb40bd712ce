/*
 * Reads and drives one web page through CSS selectors. Nothing found is kept: each call searches
 * the window's views again by file name, then asks that view's main frame for the elements, so a
 * replaced view or redrawn element is picked up. The reading methods answer with zero or an empty
 * value when the page is absent, just as when nothing matches. Clicks and keys go to the view as
 * widget events, not to the elements by script.
 */
#include "JourneyPage.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

QString unseenCommentsLine(int comments, int listed)
{
    // With 5 comments and 3 listed, 2 are unseen and the number stands between the two translated
    // parts; with 3 or fewer comments the result is empty.
    const int unseen = comments - listed;
    return unseen > 0 ? QObject::tr("withmore") + QString::number(unseen) + QObject::tr("commentnumclick") : QString();
}

JourneyPage::JourneyPage(const QWidget* window, QString fileName)
    : m_window(window)
    , m_fileName(std::move(fileName))
{
}

QWebView* JourneyPage::view() const
{
    for (QWebView* view : m_window->findChildren<QWebView*>()) {
        if (view->url().fileName() == m_fileName)
            return view;
    }
    return nullptr;
}

QWebFrame* JourneyPage::frame() const
{
    QWebView* const shown = view();
    return shown ? shown->page()->mainFrame() : nullptr;
}

int JourneyPage::count(const QString& selector) const
{
    QWebFrame* const main = frame();
    return main ? main->findAllElements(selector).count() : 0;
}

QString JourneyPage::text(const QString& selector) const
{
    QWebFrame* const main = frame();
    return main ? main->findFirstElement(selector).toPlainText() : QString();
}

QString JourneyPage::attribute(const QString& selector, const QString& name) const
{
    QWebFrame* const main = frame();
    return main ? main->findFirstElement(selector).attribute(name) : QString();
}

QString JourneyPage::firstWhere(const QString& selector, const std::function<bool(const QWebElement&)>& test,
                                int within) const
{
    QWebFrame* const main = frame();
    if (!main)
        return {};
    for (const QWebElement& element : main->findAllElements(selector).toList().mid(0, within)) {
        // The element is handed back as a selector, so that later calls can find it afresh:
        // ".post" and the id 42 give ".post[id='42']". The attribute form also takes ids that
        // begin with a digit, which "#42" would not. The elements need distinct ids, and the
        // selector no commas, since the suffix binds to its last part.
        if (test(element))
            return selector + "[id='" + element.attribute("id") + "']";
    }
    return {};
}

QString JourneyPage::commentReading(const QString& within, const QString& text) const
{
    return firstWhere(within + " .comment", [&text](const QWebElement& comment) {
        return comment.findFirst(".comment-text").toPlainText() == text;
    });
}

QStringList JourneyPage::likersShown(const QString& post) const
{
    QStringList ids;
    if (QWebFrame* const main = frame()) {
        for (const QWebElement& name : main->findAllElements(post + " .praise-list a"))
            ids << name.attribute("id");
    }
    return ids;
}

bool JourneyPage::click(const QString& selector) const
{
    QWebFrame* const main = frame();
    QWebElement element = main ? main->findFirstElement(selector) : QWebElement();
    if (element.isNull())
        return false;
    element.evaluateJavaScript("this.scrollIntoView(false)");
    // An element's geometry counts from the top of the document, the mouse from the top of the
    // view. A middle at 1500 with the page scrolled by 1200 is clicked at 300, so the scroll
    // position must be read after scrollIntoView.
    const QPoint middle = element.geometry().center() - main->scrollPosition();
    QTest::mouseMove(view(), middle);
    QTest::mouseClick(view(), Qt::LeftButton, {}, middle);
    return true;
}

void JourneyPage::openMenuOn(const QString& selector) const
{
    // Unlike click, this expects the page and the element to be there.
    QWebElement element = frame()->findFirstElement(selector);
    element.evaluateJavaScript("this.scrollIntoView(false)");
    const QPoint middle = element.geometry().center() - frame()->scrollPosition();
    QTest::mouseMove(view(), middle);
    QTest::mouseClick(view(), Qt::RightButton, {}, middle);
    // QTest's click delivers just the press and the release; the context menu event that the
    // platform would add is sent by hand, with the same point in view and screen coordinates.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, middle, view()->mapToGlobal(middle));
    QApplication::sendEvent(view(), &menu);
}

void JourneyPage::typeAndSend(const QString& text) const
{
    QTest::keyClicks(view(), text);
    QTest::keyClick(view(), Qt::Key_Return, Qt::ControlModifier);
}

void JourneyPage::scrollToEnd() const
{
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_End);
}
