#include "api/HttpMgr.h"

#include "api/DirectoryTypes.h"

HttpMgr* HttpMgr::instance()
{
    static auto* const manager = new HttpMgr;
    return manager;
}

HttpMgr::HttpMgr(QObject* parent)
    : FeedSignals(parent)
{
    registerDirectoryTypes();
}

#include "moc_HttpMgr.cpp"
