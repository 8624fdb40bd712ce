#include "api/FeedSignals.h"

#include "moc_FeedSignals.cpp"
