// The forum window of a test and the script of its real page.
#pragma once

#include "Forum/ForumDialog.h"
#include "Forum/ForumManager.h"

#include <QVariant>
#include <QWebFrame>
#include <QWebView>

inline ForumDialog* dialog()
{
    return ForumDialog::instance();
}

inline ForumManager* forum()
{
    return ForumManager::instance();
}

inline QWebView* webView()
{
    return dialog()->findChild<QWebView*>("webView");
}

/// Runs the script in the page that the forum shows.
inline QVariant js(const QString& script)
{
    return webView()->page()->mainFrame()->evaluateJavaScript(script);
}
