// How the forum's tests start: signed in, everyone a friend, and the client's page folder holding the built pages.
#pragma once

#include "support/FeedRecords.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QFileInfo>

// Boards of the seed: the signed-in user, 10001, administers the first and not the second, the notice board.
inline const QString adminBoard = QStringLiteral("202");
inline const QString otherBoard = QStringLiteral("201");

/// False when the pages could not be put in place.
inline bool signInWithBuiltPages()
{
    introduceSelf();
    TestHost::instance().answer(HostRequest::IsFriend, true);
    const QString pages = CommonFun::userInfo()->getMsgFileAbsolutePath() + "/index";
    QDir().mkpath(QFileInfo(pages).path());
    return QFile::link(Sandbox::builtAppFolder() + "/index", pages);
}
