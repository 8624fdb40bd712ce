// What the tests of the HTTP layer share.
#pragma once

#include "http/HttpSession.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

using standin::Reply;

Q_DECLARE_METATYPE(standin::Reply)

// Generous, but short of the transport's time-out, so that no wait is ended by that.
#define WAIT_FOR(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, 9000)
#define WAIT_FOR_EQUAL(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, 9000)

inline bool matches(const QString& text, const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

/// The replies of the pooled managers that nobody has deleted yet.
inline QList<QNetworkReply*> pooledReplies()
{
    const QNetworkAccessManager* first = CHttpSession::networkAccessManager();
    QList<QNetworkReply*> replies = first->findChildren<QNetworkReply*>();
    for (auto* next = CHttpSession::networkAccessManager(); next != first; next = CHttpSession::networkAccessManager())
        replies += next->findChildren<QNetworkReply*>();
    return replies;
}
