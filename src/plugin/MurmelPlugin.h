// The object through which the host reaches the plug-in once it has loaded the library.
#pragma once

#include "host/PluginInterface.h"

#include <QObject>

/// Holds nothing: the message processor and the host context hold the state.
class MurmelPlugin : public QObject, public PluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PluginInterface_iid)
    Q_INTERFACES(PluginInterface)

public:
    QString pluginName() const override;
    QWidget* mainWidget(void* argument) override;
    QObject* messageProcessor() override;
    void setEventReceiver(QObject* receiver) override;
    QString pluginId() const override;
    bool queryFlagA(void* first, void* second, void* third) override;
    bool queryFlagB(void* first, void* second, void* third) override;
    QList<void*> queryList(void* first, void* second) override;
    void setHostContext(HostContext* context) override;
};
