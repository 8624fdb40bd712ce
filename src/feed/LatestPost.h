// Keeps, in the user's settings, the newest post that the user has seen.
#pragma once

#include "data/DynamicResponseData.h"

/// Takes the first post of a list that is not there merely because it is stuck.
void rememberLatestPost(const QList<DynamicResponseData>& posts);
