#include "host/BaseEvent.h"

BaseEvent::BaseEvent(int code, QByteArray data, QString receiverId, QString senderId, OwnedObjects ownedObjects,
                     bool flag, bool async)
    : QEvent(eventType)
    , m_code(code)
    , m_data(std::move(data))
    , m_flag(flag)
    , m_senderId(std::move(senderId))
    , m_receiverId(std::move(receiverId))
    , m_async(async)
    , m_ownedObjects(std::move(ownedObjects))
{
}

void BaseEvent::setData(const QByteArray& data)
{
    m_data = data;
    m_answered = true;
}
