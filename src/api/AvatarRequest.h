// The transfer that fetches a person's head image from the file service.
#pragma once

#include "data/HttpRequestInfo.h"

/// A photo name without an extension is taken as a JPEG, and so is a target file without one.
HttpRequestInfo avatarRequest(const QString& transferId, const QString& photoName, const QString& filePath, int tag,
                              const QString& callerData = {});
