// The moments page as the composer's tests open it: shown, with its own document loaded.
#pragma once

#include "common/CommonFun.h"
#include "data/CUserInfo.h"
#include "dynamic/DynamicDialog.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QFileInfo>

/// False when the document did not load.
inline bool openMomentsPage()
{
    // The client keeps its pages in the user's message folder.
    const QString pages = CommonFun::userInfo()->getMsgFileAbsolutePath() + "/index";
    QDir().mkpath(QFileInfo(pages).path());
    if (!QFileInfo::exists(pages) && !QFile::link(Sandbox::builtAppFolder() + "/index", pages))
        return false;
    DynamicDialog* page = DynamicDialog::instance();
    page->resize(900, 700);
    page->show();
    page->loadPage();
    return page->isLoaded();
}
