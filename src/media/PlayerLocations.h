// The two places where the player program is looked for, and into which it is downloaded.
#pragma once

#include <QStringList>

/// The application folder's first, then the user's own.
QStringList playerLocations();
