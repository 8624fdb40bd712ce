#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

int desktopLogicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : designDpi;
}

} // namespace platform
