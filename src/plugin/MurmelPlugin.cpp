#include "plugin/MurmelPlugin.h"

#include "common/CommonFun.h"
#include "host/HostProtocol.h"
#include "plugin/MurmelMessageProcess.h"
#include "plugin/SocialMainWidget.h"

QString MurmelPlugin::pluginName() const
{
    return QStringLiteral("MurmelPlugin");
}

QWidget* MurmelPlugin::mainWidget(void* argument)
{
    return MurmelMessageProcess::instance()->mainWidget(argument);
}

QObject* MurmelPlugin::messageProcessor()
{
    return MurmelMessageProcess::instance();
}

void MurmelPlugin::setEventReceiver(QObject* receiver)
{
    MurmelMessageProcess::instance()->setEventReceiver(receiver);
}

QString MurmelPlugin::pluginId() const
{
    return ModuleId::plugin;
}

bool MurmelPlugin::queryFlagA(void* /*first*/, void* /*second*/, void* /*third*/)
{
    return true;
}

bool MurmelPlugin::queryFlagB(void* /*first*/, void* /*second*/, void* /*third*/)
{
    return true;
}

QList<void*> MurmelPlugin::queryList(void* /*first*/, void* /*second*/)
{
    return {};
}

void MurmelPlugin::setHostContext(HostContext* context)
{
    CommonFun::setGlobalData(context);
}

#include "moc_MurmelPlugin.cpp"
