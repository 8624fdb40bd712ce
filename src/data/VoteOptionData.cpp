#include "data/VoteOptionData.h"

#include "data/JsonWriting.h"

QString voteOptionsToJson(const QList<VoteOptionData>& options)
{
    Json::Value array;
    for (const VoteOptionData& option : options) {
        Json::Value& element = array.append({});
        element["title"] = jsonValue(option.getTitle());
        element["objectId"] = jsonValue(option.getObjectId());
    }
    return styledJson(array);
}
