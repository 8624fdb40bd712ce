// The web view of a feed page: it loads the page, offers the page its bridge object, and runs calls into the page's
// script once the page has loaded.
#pragma once

#include "feed/ScriptCall.h"

#include <QPointer>
#include <QWebView>

class FeedWebView : public QWebView
{
    Q_OBJECT

public:
    explicit FeedWebView(QWidget* parent = nullptr);

    /// The object that the page's script reaches under the name, from every load on.
    void setBridge(QObject* bridge, const QString& name);

    /// Loads the file and returns when it has loaded or failed to. A second call while a load runs waits for that
    /// load instead of starting another.
    bool loadFile(const QString& path);
    bool isLoaded() const { return m_loaded; }

    /// Does nothing, and gives an invalid value, before the page has loaded.
    QVariant run(const QString& script);

    template <typename... Arguments>
    QVariant call(const char* function, const Arguments&... arguments)
    {
        return run(scriptCall(function, arguments...));
    }

    /// Gives the page's frame the keyboard focus, as a call that opens an input needs.
    void focusFrame();

signals:
    void signal_loaded(bool ok);

private slots:
    void slot_loadFinished(bool ok);

private:
    QPointer<QObject> m_bridge;
    QString m_bridgeName;
    bool m_loaded = false;
    bool m_loading = false;
};
