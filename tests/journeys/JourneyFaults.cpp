/*
 * Gathers faults from two sources into one locked list: Qt's messages, which the handler filters
 * through isFault, and the complaints that a script installed in each watched page sends over the
 * JavaScript bridge, which are stored unfiltered. Both arrive through report. Reading the list
 * through take or verifyNone also empties it, so a fault is told once.
 */
#include "JourneyFaults.h"

#include <QTest>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QWidget>

namespace {

// Qt calls the message handler as a plain function without a user argument, so it finds the
// watcher here; there is room for one watcher at a time.
JourneyFaults* current = nullptr;
QtMessageHandler previous = nullptr;

// Each uncaught error and each console complaint of the page, told to the watcher that the page was given.
const QString pageWatch = QStringLiteral(R"((function () {
    if (window.journeyWatched)
        return;
    window.journeyWatched = true;
    window.addEventListener('error', function (event) {
        journeyFaults.report('script error: ' + event.message + ' at ' + (event.filename || 'a page script') + ':' + event.lineno);
    });
    ['error', 'warn'].forEach(function (kind) {
        var original = console[kind];
        console[kind] = function () {
            journeyFaults.report('console.' + kind + ': ' + Array.prototype.join.call(arguments, ' '));
            if (original)
                original.apply(console, arguments);
        };
    });
})())");

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (current && type != QtDebugMsg && type != QtInfoMsg && JourneyFaults::isFault(message))
        current->report(message);
    if (previous)
        previous(type, context, message);
}

} // namespace

JourneyFaults::JourneyFaults()
{
    current = this;
    previous = qInstallMessageHandler(handleMessage);
}

JourneyFaults::~JourneyFaults()
{
    // The handler goes first, so that later messages no longer look for this watcher.
    qInstallMessageHandler(previous);
    current = nullptr;
}

bool JourneyFaults::isFault(const QString& message)
{
    static const QStringList signs = {"QObject::connect", "Could not parse", "stylesheet",  "QLayout",
                                      "Cannot open",      "not found",       "No such file"};
    for (const QString& sign : signs) {
        if (message.contains(sign, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void JourneyFaults::watchPages(const QWidget* window)
{
    for (QWebView* view : window->findChildren<QWebView*>())
        watchFrame(view->page()->mainFrame());
}

void JourneyFaults::watchFrame(QWebFrame* frame)
{
    // Loading a page clears its window object, and with it the bridge and the script's
    // journeyWatched flag, so both steps run again after each clearing. Where the flag still
    // stands, the script returns at once and does not wrap the console twice.
    const auto install = [this, frame] {
        frame->addToJavaScriptWindowObject("journeyFaults", this);
        frame->evaluateJavaScript(pageWatch);
    };
    // A second call for a known frame must not connect the signals again. A destroyed frame is
    // forgotten, because a later one may get the same address and needs its own connections.
    if (!m_frames.contains(frame)) {
        m_frames.insert(frame);
        connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this, install);
        connect(frame, &QObject::destroyed, this, [this, frame] { m_frames.remove(frame); });
    }
    // The page may have loaded before it was watched.
    install();
}

QStringList JourneyFaults::take()
{
    // Messages can come from other threads, so the swap takes the same lock as report.
    const QMutexLocker lock(&m_mutex);
    return std::exchange(m_faults, {});
}

void JourneyFaults::verifyNone()
{
    const QStringList faults = take();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void JourneyFaults::report(const QString& fault)
{
    const QMutexLocker lock(&m_mutex);
    m_faults.append(fault);
}
