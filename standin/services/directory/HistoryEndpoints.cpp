// The messages that the server keeps for each conversation, by sequence number.
#include "services/directory/Directory.h"

#include "services/social/Protocol.h"

namespace standin {
namespace {

constexpr int textMessage = 1;

/// "5,7-9" as the pairs (5, 5) and (7, 9).
QList<QPair<qint64, qint64>> rangesOf(const QString& text)
{
    QList<QPair<qint64, qint64>> ranges;
    for (const QString& piece : text.split(u',', Qt::SkipEmptyParts))
        ranges.append({piece.section(u'-', 0, 0).toLongLong(), piece.section(u'-', -1).toLongLong()});
    return ranges;
}

} // namespace

void Directory::routeHistory(Server& server)
{
    server.route("/historymsg/servermsg", [this](const Request& request) {
        const QString sessionId = request.field("sessionId");
        const auto ranges = rangesOf(request.field("seqRegion"));
        QJsonArray found;
        for (const Message& message : m_history.value(sessionId)) {
            const bool wanted = std::any_of(ranges.cbegin(), ranges.cend(), [&](const auto& range) {
                return message.seq >= range.first && message.seq <= range.second;
            });
            if (wanted)
                found << QJsonObject{{"sid", sessionId},
                                     {"seq", message.seq},
                                     {"mid", QStringLiteral("%1-%2").arg(sessionId).arg(message.seq)},
                                     {"ctr", message.sender},
                                     {"ctrNn", nameOf(message.sender)},
                                     {"ct", message.time},
                                     {"tp", textMessage},
                                     {"bd", message.text}};
        }
        return Reply::json(found);
    });

    const auto removeWhere = [this](const Request& request, auto matches) {
        const auto session = m_history.find(request.field("sessionId"));
        if (session != m_history.end())
            eraseIf(*session, matches);
        return done();
    };
    server.route("/historymsg/deleteMsgBySequence", [removeWhere](const Request& request) {
        const qint64 first = numberIn(request, "startSeq");
        const qint64 last = numberIn(request, "endSeq");
        return removeWhere(request,
                           [&](const Message& message) { return message.seq >= first && message.seq <= last; });
    });
    server.route("/historymsg/deleteMsgByTime", [removeWhere](const Request& request) {
        const qint64 first = numberIn(request, "startTime");
        const qint64 last = numberIn(request, "endTime");
        return removeWhere(request,
                           [&](const Message& message) { return message.time >= first && message.time <= last; });
    });
    server.route("/historymsg/deleteMsgBySeqList", [removeWhere](const Request& request) {
        const QStringList seqs = request.field("seqList").split(u',', Qt::SkipEmptyParts);
        return removeWhere(request,
                           [&](const Message& message) { return seqs.contains(QString::number(message.seq)); });
    });
}

} // namespace standin
