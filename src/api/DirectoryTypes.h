// The records that the directory clients carry in their signals, known by name to queued connections and spies.
#pragma once

#include <QList>
#include <QMap>
#include <QVariant>

/// A group's shared files, under the group's JID.
using SharedFileListing = QMap<QString, QList<QMap<QString, QVariant>>>;

/// Safe to call any number of times.
void registerDirectoryTypes();
