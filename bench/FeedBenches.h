// The figures of the feeds, each measured in this process against its floor.
#pragma once

#include <QByteArray>

namespace standin {
struct Services;
}

/// A reply of full posts read into records, against JsonCpp reading the same bytes.
double parseRatio(const QByteArray& reply);
/// Records to laid-out posts on the real page, against a bare web view inserting the same HTML.
double renderMomentsRatio(standin::Services& services);
double renderForumRatio(standin::Services& services);
/// One reply of 2,000 posts against one of 200: the time from its arrival to its last post shown.
double scaleMomentsRatio(standin::Services& services);
double scaleForumRatio(standin::Services& services);
/// Seconds: the longest that the event loop is kept from a timer due every 10 ms while a reply of 20,000 posts
/// arrives over HTTP, is read and is shown.
double stallMomentsSeconds(standin::Services& services);
double stallForumSeconds(standin::Services& services);
/// The moments page's own time for its 50th page of posts, against that for its 2nd.
double growthRatio(standin::Services& services);
/// Converting and shortening 100 KB against ten times 10 KB, the worst of several kinds of text.
double markupRatio();
