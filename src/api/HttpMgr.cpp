#include "api/HttpMgr.h"

HttpMgr* HttpMgr::instance()
{
    static auto* const manager = new HttpMgr;
    return manager;
}

HttpMgr::HttpMgr(QObject* parent)
    : FeedSignals(parent)
{
}

#include "moc_HttpMgr.cpp"
