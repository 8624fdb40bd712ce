// The one kind of event by which the host and the plug-in talk.
#pragma once

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QString>

#include <memory>

class BaseEvent : public QEvent
{
public:
    static constexpr Type eventType = QEvent::User;

    /// Objects whose addresses the payload holds. Each is destroyed with the event, as the object it is.
    using OwnedObjects = QList<std::shared_ptr<const void>>;

    BaseEvent(int code, QByteArray data, QString receiverId, QString senderId, OwnedObjects ownedObjects, bool flag,
              bool async);

    int code() const { return m_code; }
    QByteArray data() const { return m_data; }
    bool flag() const { return m_flag; }
    QString senderId() const { return m_senderId; }
    QString receiverId() const { return m_receiverId; }

    /// Whether the event is posted rather than sent.
    bool isAsync() const { return m_async; }

    /// Answers a sent event: the answer replaces the payload.
    void setData(const QByteArray& data);
    bool isAnswered() const { return m_answered; }

private:
    int m_code;
    QByteArray m_data;
    bool m_flag;
    QString m_senderId;
    QString m_receiverId;
    bool m_async;
    OwnedObjects m_ownedObjects;
    bool m_answered = false;
};
