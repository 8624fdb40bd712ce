// How the directory clients open a reply that carries a result code.
#pragma once

#include "api/ServiceReply.h"

#include <QNetworkReply>

/// Also has the call's monitoring record carry the code and the text of a refusal.
ServiceReply openNotingRefusal(FormReply& formReply,
                               ServiceReply::MissingCode missingCode = ServiceReply::MissingCode::IsUnreadable);

/// The request header that the roster and directory services expect of the desktop client.
inline const QList<QNetworkReply::RawHeaderPair> pcClientAgent{{"User-Agent", "PcClient"}};
