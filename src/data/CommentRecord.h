// Turns a comment from the service's naming into the record that the feeds render.
#pragma once

#include "data/DynamicResponseData.h"

/// The service names a comment's author "replyUid", and the user whom it answers "uid".
DynamicResponseData commentRecord(const CommentData& comment);
