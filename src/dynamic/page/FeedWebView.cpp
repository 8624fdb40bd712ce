#include "dynamic/page/FeedWebView.h"

#include "dynamic/page/PageScale.h"
#include "feed/ScaledStyleNetwork.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QWebFrame>

FeedWebView::FeedWebView(QWidget* parent)
    : QWebView(parent)
{
    // Every link comes to the page object, which decides what may open.
    page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    page()->setNetworkAccessManager(new ScaledStyleNetwork(page()));
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QWebView::loadFinished, this, &FeedWebView::slot_loadFinished);
}

void FeedWebView::setBridge(QObject* bridge, const QString& name)
{
    m_bridge = bridge;
    m_bridgeName = name;
}

bool FeedWebView::loadFile(const QString& path)
{
    // The engine shows an error page of its own for a missing file, and calls that a success.
    if (!m_loading && !QFileInfo(path).isFile()) {
        m_loaded = false;
        emit signal_loaded(false);
        return false;
    }
    QEventLoop wait;
    connect(this, &QWebView::loadFinished, &wait, &QEventLoop::quit);
    if (!m_loading) {
        m_loading = true;
        m_loaded = false;
        load(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }
    wait.exec();
    m_loading = false;
    return m_loaded;
}

void FeedWebView::slot_loadFinished(bool ok)
{
    // Only the page asked for counts; the view's own blank start is none.
    if (!m_loading)
        return;
    m_loaded = ok;
    if (ok)
        markPageScale(page()->mainFrame());
    if (ok && m_bridge)
        page()->mainFrame()->addToJavaScriptWindowObject(m_bridgeName, m_bridge);
    emit signal_loaded(ok);
}

QVariant FeedWebView::run(const QString& script)
{
    if (!m_loaded)
        return {};
    return page()->currentFrame()->evaluateJavaScript(script);
}

void FeedWebView::focusFrame()
{
    setFocus();
    page()->currentFrame()->setFocus();
}

#include "moc_FeedWebView.cpp"
