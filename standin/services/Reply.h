// An answer of the stand-in services, and the ways in which a test can have it go wrong on the wire.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <chrono>
#include <optional>

class QJsonArray;
class QJsonObject;

namespace standin {

namespace Status {
enum : int {
    Ok = 200,
    NoContent = 204,
    PartialContent = 206,
    Found = 302,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    RangeNotSatisfiable = 416,
    LoginExpired = 480,
    NoAuthority = 490,
    Unavailable = 503,
};
} // namespace Status

struct Reply
{
    explicit Reply(int status = Status::Ok, QByteArray body = {});

    /// Status 200 with this body.
    static Reply ok(const QByteArray& body);
    static Reply json(const QJsonObject& object);
    static Reply json(const QJsonArray& array);
    static Reply redirect(const QString& location);
    /// For scripts: whatever the service itself answers, with the headers and mishaps added here.
    static Reply usual();
    /// For scripts: not a byte until Server::release().
    static Reply silence();

    Reply withHeader(const QByteArray& name, const QByteArray& value) const;
    Reply delayed(std::chrono::milliseconds time) const;
    /// Sends nothing until Server::release().
    Reply held() const;
    /// Announces the whole body and closes the connection after this many bytes of it.
    Reply cutAfter(int bytes) const;
    /// Sends this many bytes of the body, and the rest after Server::release().
    Reply stalledAfter(int bytes) const;

    int status;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    bool isUsual = false;
    bool isHeld = false;
    std::chrono::milliseconds delay = {};
    std::optional<int> cutOffset;
    std::optional<int> stallOffset;
};

} // namespace standin
