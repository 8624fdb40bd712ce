// The calls into the forum page's script, each in the form that its function is known by.
#pragma once

#include "feed/ScriptCall.h"

/// What stands between two arguments of the page function: "," for most, ", " for the few that have always had it.
QLatin1String forumArgumentSeparator(const char* function);

template <typename... Arguments>
QString forumScript(const char* function, const Arguments&... arguments)
{
    return scriptCallJoinedBy(forumArgumentSeparator(function), function, arguments...);
}
