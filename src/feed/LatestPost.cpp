/*
 * Searches from the front of the list and stores the id as an int; an empty or wholly sticky list
 * leaves the stored id alone.
 */
#include "feed/LatestPost.h"

#include "common/CommonFun.h"

#include <algorithm>

void rememberLatestPost(const QList<DynamicResponseData>& posts)
{
    const auto latest = std::ranges::find_if_not(posts, &DynamicResponseData::getIsSticky);
    if (latest != posts.end())
        CommonFun::setLatestStatusId(latest->getStatusId().toInt());
}
