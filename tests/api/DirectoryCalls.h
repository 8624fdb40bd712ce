// One call of every directory operation of the request manager, by the key of its endpoint.
#pragma once

#include "data/OrgElement.h"
#include "data/SeqRegionData.h"

#include <QList>

#include <functional>

class HttpMgr;

using Start = std::function<void(HttpMgr&)>;

struct Call
{
    const char* key;
    Start start;
};

QList<SeqRegionData> regions(std::initializer_list<std::pair<qint64, qint64>> ranges);
/// With values that show how each field is encoded.
QList<Call> everyCall();
Call callOf(const QString& key);
/// The ids of the elements, in their order.
QStringList idsOf(const OrgElementList& list);
