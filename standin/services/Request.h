// A request as the stand-in services received it.
#pragma once

#include <QMap>
#include <QString>

namespace standin {

struct Request
{
    /// The decoded value of a form field; empty when the form has none of that name.
    QString field(const QByteArray& name) const;
    bool hasField(const QByteArray& name) const;
    QString queryItem(const QByteArray& name) const;
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    QString cookie(const QByteArray& name) const;
    /// The login cookie.
    QString authId() const { return cookie("imAuthId"); }

    QByteArray method;
    /// The first two segments of the path, which name the endpoint: "/vote/removeVote".
    QString key;
    /// The rest of the path: what the client put in place of an address's "%1".
    QString argument;
    /// As sent, without the "?".
    QByteArray query;
    /// By lower-case name.
    QMap<QByteArray, QByteArray> headers;
    /// As sent.
    QByteArray body;
};

} // namespace standin
