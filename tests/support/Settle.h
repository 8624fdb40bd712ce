// Waiting until what the services were asked has come back and been shown.
#pragma once

#include "api/HttpMgr.h"
#include "feed/RenderSlices.h"

#include <QTest>

/// Waits until no more than `heldCalls` requests are under way and the manager has rendered what their replies
/// brought: a busy machine renders a reply over several turns of the event loop.
inline void settleReplies(const QObject* manager, int heldCalls, int timeout)
{
    const auto* const slices = manager->findChild<RenderSlices*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(slices);
    QTRY_VERIFY_WITH_TIMEOUT(HttpMgr::instance()->children().size() == heldCalls && !slices->hasSliceDue(), timeout);
}
