// The plug-in's end of the event channel: turns the host's messages into calls on the social window and
// signals of the relay, and carries the plug-in's requests to the host.
#pragma once

#include <QObject>

class BaseEvent;
class SocialMainWidget;

class MurmelMessageProcess : public QObject
{
    Q_OBJECT

public:
    /// The first call creates the social window as well.
    static MurmelMessageProcess* instance();

    /// Replaces any earlier receiver. Requests are dropped while there is none.
    void setEventReceiver(QObject* receiver);
    SocialMainWidget* mainWidget(void* argument = nullptr) const;

    /// Posts an asynchronous event, which the event loop then owns; sends a synchronous one, which stays the
    /// caller's.
    void deliverToHost(BaseEvent* event);

protected:
    void customEvent(QEvent* event) override;

private:
    MurmelMessageProcess();

    void handle(const BaseEvent& message);
    SocialMainWidget* window();

    SocialMainWidget* m_mainWidget;
};
