// A request manager of its own, the stand-in services behind it, and a log of all that it and its children emit.
#pragma once

#include "SignalLog.h"

#include "api/HttpMgr.h"
#include "support/TestHost.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

using standin::Reply;

struct ApiFixture
{
    ApiFixture() { log.watch(&manager); }

    /// A vote or favourite client whose signals are logged, and for whose end settle() waits.
    template <typename Client>
    Client* create()
    {
        auto* client = new Client(&manager);
        log.watch(client);
        return client;
    }

    /// Forgets the signals so far, waits until every client is gone, and gives what they have emitted meanwhile.
    QString settle()
    {
        constexpr int lessThanTheTransportWaits = 9000;
        log.clear();
        const auto allEnded = [this] { return manager.children().isEmpty(); };
        return QTest::qWaitFor(allEnded, lessThanTheTransportWaits) ? log.lines().join("; ") : "a client is left";
    }

    TestHost& host = TestHost::instance();
    TestServices services;
    standin::Server& server = services.server;
    HttpMgr manager;
    SignalLog log;
};
