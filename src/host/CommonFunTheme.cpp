// CommonFun: the theme record in the host context.
#include "common/CommonFun.h"

#include "data/SysUIData.h"
#include "host/HostContext.h"

SysUIData* CommonFun::themeData()
{
    HostContext* context = globalData();
    if (!context->sysUIData())
        context->setSysUIData(new SysUIData(SysUIData::defaultSkin())); // the host's from here on
    return context->sysUIData();
}

void CommonFun::updateThemeData(const SysUIData& theme)
{
    if (SysUIData* current = globalData()->sysUIData())
        *current = theme;
}
