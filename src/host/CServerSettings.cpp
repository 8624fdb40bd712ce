#include "host/CServerSettings.h"

CServerSettings::CServerSettings() = default;

#include "moc_CServerSettings.cpp"
