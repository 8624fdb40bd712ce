#include "services/Reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {
namespace {

Reply jsonReply(const QJsonDocument& document)
{
    return Reply::ok(document.toJson(QJsonDocument::Compact)).withHeader("Content-Type", "application/json");
}

template <typename Member, typename Value>
Reply with(Reply reply, Member Reply::*member, const Value& value)
{
    reply.*member = value;
    return reply;
}

} // namespace

Reply::Reply(int status, QByteArray body)
    : status(status)
    , body(std::move(body))
{
}

Reply Reply::ok(const QByteArray& body)
{
    return Reply(Status::Ok, body);
}

Reply Reply::json(const QJsonObject& object)
{
    return jsonReply(QJsonDocument(object));
}

Reply Reply::json(const QJsonArray& array)
{
    return jsonReply(QJsonDocument(array));
}

Reply Reply::redirect(const QString& location)
{
    return Reply(Status::Found).withHeader("Location", location.toUtf8());
}

Reply Reply::usual()
{
    return with(Reply(), &Reply::isUsual, true);
}

Reply Reply::silence()
{
    return Reply(Status::Unavailable).held();
}

Reply Reply::withHeader(const QByteArray& name, const QByteArray& value) const
{
    Reply reply = *this;
    reply.headers.append({name, value});
    return reply;
}

Reply Reply::delayed(std::chrono::milliseconds time) const
{
    return with(*this, &Reply::delay, time);
}

Reply Reply::held() const
{
    return with(*this, &Reply::isHeld, true);
}

Reply Reply::cutAfter(int bytes) const
{
    return with(*this, &Reply::cutOffset, bytes);
}

Reply Reply::stalledAfter(int bytes) const
{
    return with(*this, &Reply::stallOffset, bytes);
}

} // namespace standin
