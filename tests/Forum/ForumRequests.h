// What the forum's tests ask of the stand-in services: that every request has been answered, and what was sent.
#pragma once

#include "Forum/ForumManager.h"
#include "services/Server.h"
#include "support/Settle.h"

#include <QTest>

/// Waits until every request has been answered and its result handled.
inline void settle()
{
    settleReplies(ForumManager::instance(), 0, 30'000);
}

/// The field's value in each request for the key so far.
inline QStringList sentFields(const standin::Server& server, const QString& key, const QByteArray& field)
{
    settle();
    QStringList values;
    for (const standin::Request& request : server.requests(key))
        values.append(request.field(field));
    return values;
}
