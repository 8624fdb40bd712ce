/*
 * Picks the text that joins the arguments of a page call: the six functions listed get a comma and
 * a space, any other name a bare comma.
 */
#include "Forum/ForumScript.h"

#include <QSet>

QLatin1String forumArgumentSeparator(const char* function)
{
    static const QSet<QLatin1String> spaced{
        QLatin1String("setHeaderSpaceDisplay"),
        QLatin1String("setTopicalHeaderSpaceDisplay"),
        QLatin1String("showDynamicDetailBtn"),
        QLatin1String("showMoreCommentBtn"),
        QLatin1String("refreshPic"),
        QLatin1String("showOrCancelBoutique"),
    };
    return spaced.contains(QLatin1String(function)) ? QLatin1String(", ") : QLatin1String(",");
}
