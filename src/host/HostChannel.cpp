/*
 * Hands events to a single registered receiver, held in a QPointer that turns null when the object
 * is destroyed, so a late event is not delivered to a dead one.
 */
#include "host/HostChannel.h"

#include "host/BaseEvent.h"

#include <QCoreApplication>
#include <QPointer>

namespace HostChannel {

namespace {
QPointer<QObject> hostReceiver;
}

void setReceiver(QObject* receiver)
{
    hostReceiver = receiver;
}

void deliver(BaseEvent* event)
{
    if (!hostReceiver) {
        if (event->isAsync())
            delete event;
    } else if (event->isAsync()) {
        QCoreApplication::postEvent(hostReceiver, event);
    } else {
        QCoreApplication::sendEvent(hostReceiver, event);
    }
}

} // namespace HostChannel
