#include "common/CommonFun.h"

CommonFun::CommonFun(QObject* parent)
    : QObject(parent)
{
}

#include "moc_CommonFun.cpp"
