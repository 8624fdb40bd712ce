// What one send of a form call came to, as its reader sees it.
#pragma once

#include "http/HttpStatus.h"

#include <QNetworkReply>

#include <any>

/// HttpStatus::None until the head of the reply has arrived.
inline int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// Qt sometimes ends a reply without an error although the connection closed before the announced length.
inline bool wasCut(const QNetworkReply& reply, qint64 bytesReceived)
{
    return bytesReceived < reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
}

/// What Qt says when it does notice.
inline constexpr char cutReplyError[] = "Connection closed";

struct FormReply
{
    /// Header names are compared without regard to case. Empty when there is no such header.
    QString header(const QByteArray& name) const;
    QString text() const { return QString::fromUtf8(body); }

    /// Has the monitoring log record that the service turned the call down with this result code.
    void noteRefusal(int code) { noteRefusal(code, text()); }
    void noteRefusal(int code, const QString& reason);

    /// The reply arrived whole and the call's policy accepts it, so the body is worth reading.
    bool ok = false;
    /// The call's own timer ended the send. The transport's time-out shows only as the missing status.
    bool timedOut = false;
    /// Which send of the call this was, counted from 1.
    int attempt = 1;
    /// HttpStatus::None unless the reply ended.
    int status = HttpStatus::None;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    QUrl url;
    QList<QNetworkReply::RawHeaderPair> headers;
    QByteArray body;
    /// What the call's policy prepared of a large body; empty for a small one, which the reader reads itself.
    std::any prepared;

    QString refusalCode;
    QString refusalReason;
};
