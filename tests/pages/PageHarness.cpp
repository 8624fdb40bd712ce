/*
 * Drives the moments page in a live web view and renders feed items through the HTML templates.
 * The constructor loads the page and exposes the bridge to its scripts; after that, calls go in
 * through `run`, and whatever the page asks of the bridge comes back as text in `calls`. The
 * render methods only return HTML and leave the page untouched. Selector methods read or act on
 * the first match in the main frame, apart from `count`.
 */
#include "PageHarness.h"

#include "data/DynamicResponseData.h"
#include "feed/CommentValues.h"
#include "feed/NoticeValues.h"
#include "feed/PostValues.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>

namespace {

// Relative, like the index path in the constructor, so the process must run from the directory
// that holds both.
const QString templates = "Resources/Html/messageTemplate/";

} // namespace

QStringList RecordingBridge::callsOf(const QString& slot) const
{
    QStringList found;
    // The parenthesis keeps a slot from matching longer names that begin the same way. For
    // `slot_praise`, the entry `slot_praise(1|2|3|4)` yields `1|2|3|4`; a call without arguments
    // yields an empty string.
    const QString prefix = slot + '(';
    for (const QString& call : calls) {
        if (call.startsWith(prefix))
            found.append(call.mid(prefix.size(), call.size() - prefix.size() - 1));
    }
    return found;
}

void RecordingBridge::note(const char* slot, const QStringList& arguments)
{
    calls.append(QLatin1String(slot) + '(' + arguments.join('|') + ')');
}

PageHarness::PageHarness()
    : m_downloads(momentsOptions)
    , m_context{momentsOptions, {.accent = "#33af56", .button = "#2c9a4b", .name = "#33af56"}, m_downloads}
    , m_content(templates + "Dynamic_content.html")
    , m_comment(templates + "Dynamic_comment.html")
    , m_notice(templates + "Dynamic_notice.html")
    , m_pictures(templates + "Dynamic_pic.html")
{
    m_view.setPage(&m_page);
    m_view.page()->setNetworkAccessManager(&m_requests);
    m_view.page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    m_view.resize(900, 700);
    m_view.show();
    // The spy must exist before `load`, or an early finish signal could be missed.
    QSignalSpy loaded(&m_view, &QWebView::loadFinished);
    m_view.load(QUrl::fromLocalFile(QDir::current().absoluteFilePath("index/dynamicIndex.html")));
    // The wait is tested first because the spy has an entry to read only once the signal has
    // arrived.
    if (!loaded.wait(20'000) || !loaded.first().first().toBool())
        qFatal("The moments page did not load");
    // Attached to the window of the loaded document, so scripts that ran during loading did not
    // see it.
    m_view.page()->mainFrame()->addToJavaScriptWindowObject("messageObject", &m_bridge);
}

QVariant PageHarness::run(const QString& script)
{
    return m_view.page()->mainFrame()->evaluateJavaScript(script);
}

QString PageHarness::post(const DynamicResponseData& post, bool whole)
{
    const TextForm form = whole ? TextForm::Whole : TextForm::Shortened;
    return m_content.fill(postValues(post, post.getPraiseList(), form, m_pictures, m_context)).toString();
}

QString PageHarness::comment(const DynamicResponseData& comment, const QString& statusId, const QString& ownerUid)
{
    // The second argument joins both ids: status `7` and comment `12` give `712`.
    return m_comment.fill(commentValues(comment, statusId + comment.getCommentId(), statusId, ownerUid, m_context))
        .toString();
}

QString PageHarness::notice(const DynamicResponseData& notice)
{
    return m_notice.fill(noticeValues(notice, m_context)).toString();
}

QString PageHarness::textOf(const QString& selector)
{
    const QWebElement element = m_view.page()->mainFrame()->findFirstElement(selector);
    return element.isNull() ? "none" : element.toPlainText();
}

int PageHarness::count(const QString& selector)
{
    return m_view.page()->mainFrame()->findAllElements(selector).count();
}

std::optional<QPoint> PageHarness::hover(const QString& selector)
{
    QWebElement element = m_view.page()->mainFrame()->findFirstElement(selector);
    if (element.isNull())
        return {};
    element.evaluateJavaScript("this.scrollIntoView(false)");
    // Geometry is in document coordinates while mouse events use the view's: a middle at y 1500
    // with the page scrolled by 1000 becomes 500. Scrolling must therefore come first.
    const QPoint middle = element.geometry().center() - m_view.page()->mainFrame()->scrollPosition();
    QTest::mouseMove(&m_view, middle);
    QCoreApplication::processEvents();
    return middle;
}

QString PageHarness::computedStyle(const QString& selector, const QString& property)
{
    return m_view.page()->mainFrame()->findFirstElement(selector).styleProperty(property, QWebElement::ComputedStyle);
}

bool PageHarness::click(const QString& selector, Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        QWebElement element = m_view.page()->mainFrame()->findFirstElement(selector);
        if (element.isNull())
            return false;
        element.evaluateJavaScript("this.scrollIntoView(false)");
        const QPoint middle = element.geometry().center() - m_view.page()->mainFrame()->scrollPosition();
        // Simulated presses do not produce a context menu event, so it is built and sent by hand
        // between press and release.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, middle, m_view.mapToGlobal(middle));
        QTest::mousePress(&m_view, button, {}, middle);
        QCoreApplication::sendEvent(&m_view, &menu);
        QTest::mouseRelease(&m_view, button, {}, middle);
        return true;
    }
    // Over the point first, as a hand would be, so that controls shown on hover are there.
    const std::optional<QPoint> middle = hover(selector);
    if (!middle)
        return false;
    QTest::mouseClick(&m_view, button, {}, *middle);
    return true;
}

void PageHarness::snapshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("MURMEL_PAGE_SNAPSHOTS");
    if (folder.isEmpty())
        return;
    // Lets pending page updates take effect before the window is grabbed.
    QCoreApplication::processEvents();
    m_view.grab().save(QDir(folder).filePath(name + ".png"));
}
