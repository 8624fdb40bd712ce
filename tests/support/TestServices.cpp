#include "support/TestServices.h"

#include "services/UrlTable.h"

#include <QCoreApplication>
#include <QTimer>

TestServices::TestServices()
{
    if (!server.start() || !standin::writeUrlTable(QCoreApplication::applicationDirPath() + "/allurl.ini", server))
        qFatal("The stand-in services did not start");
}

bool hurryNextTimer(const QObject* owner)
{
    QTimer* next = nullptr;
    for (QTimer* timer : owner->findChildren<QTimer*>()) {
        // Compares full intervals, not remaining time: 500 ms wins over 2000 ms even if the latter
        // is about to expire.
        if (timer->isActive() && (!next || timer->interval() < next->interval()))
            next = timer;
    }
    if (!next)
        return false;

    QTimer::singleShot(0, next, [next] {
        if (!next->isActive())
            return;
        // Delivered like the real thing, so that the timer keeps its interval for the next start.
        QTimerEvent expiry(next->timerId());
        QCoreApplication::sendEvent(next, &expiry);
    });
    return true;
}
