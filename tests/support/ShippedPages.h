// Puts the pages that the build ships where the client keeps them: under the user's message-file folder.
#pragma once

#include "common/CommonFun.h"
#include "data/CUserInfo.h"

#include <QDir>
#include <QFile>

/// Run from the test's application folder; false when the link cannot be made.
inline bool linkShippedPages()
{
    const QString pages = CommonFun::userInfo()->getMsgFileAbsolutePath();
    return QDir().mkpath(pages) && QFile::link(QDir::current().absoluteFilePath("index"), pages + "/index");
}
