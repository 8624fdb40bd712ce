// What the host sees of a plug-in.
#pragma once

#include <QList>
#include <QString>
#include <QtPlugin>

class HostContext;
class QWidget;

/// The host relies on the order of the operations. It calls setHostContext before any other, and
/// setEventReceiver before the plug-in has reason to send a request.
class PluginInterface
{
public:
    virtual ~PluginInterface() = default;

    virtual QString pluginName() const = 0;
    virtual QWidget* mainWidget(void* argument) = 0;

    /// The object to which the host delivers its events.
    virtual QObject* messageProcessor() = 0;

    /// The object to which the plug-in delivers its events.
    virtual void setEventReceiver(QObject* receiver) = 0;

    /// The plug-in's module id.
    virtual QString pluginId() const = 0;

    virtual bool queryFlagA(void* first, void* second, void* third) = 0;
    virtual bool queryFlagB(void* first, void* second, void* third) = 0;
    virtual QList<void*> queryList(void* first, void* second) = 0;

    /// The context stays the host's, and valid while the plug-in is loaded.
    virtual void setHostContext(HostContext* context) = 0;
};

#define PluginInterface_iid "plugin.murmel.invalid/1.0"
Q_DECLARE_INTERFACE(PluginInterface, PluginInterface_iid)
