// Carries the plug-in's events to the receiver that the host registered.
#pragma once

class BaseEvent;
class QObject;

namespace HostChannel {

void setReceiver(QObject* receiver);

/// Takes over an asynchronous event and posts it; sends a synchronous one, which stays the caller's.
/// Either is dropped while there is no living receiver.
void deliver(BaseEvent* event);

} // namespace HostChannel
