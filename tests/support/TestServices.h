// The stand-in services on a free port, with the test's "allurl.ini" pointing at them.
#pragma once

#include "services/Services.h"

class QObject;

/// Make one for the whole test executable, because the client reads some addresses only once, and call
/// server.reset() between tests.
struct TestServices : standin::Services
{
    TestServices();
};

/// Skips the wait for the shortest running timer below an object, by having it fire at the next turn of the event
/// loop. False when none runs.
bool hurryNextTimer(const QObject* owner);
