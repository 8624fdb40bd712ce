// A message of the server's chat history. The fields are named after the server's keys.
#pragma once

#include "data/AgentEventData.h"
#include "data/Field.h"
#include "data/GroupNoticeData.h"
#include "data/MessageBodyData.h"

class JsonNode;

class ServerMessageData
{
public:
    void fromJson(const JsonNode& message);

    /// The chat session.
    MURMEL_FIELD(QString, sid, Sid)
    MURMEL_FIELD(QString, ctr, Ctr)
    MURMEL_FIELD(QString, ctrRsc, CtrRsc)
    MURMEL_FIELD(qint64, ct, Ct)
    /// The message's number within its session.
    MURMEL_FIELD(qint64, seq, Seq)
    MURMEL_FIELD(QString, mid, Mid)
    MURMEL_FIELD(bool, bar, Bar)
    /// The body text, whose form the sub-type selects.
    MURMEL_FIELD(QString, bd, Bd)
    MURMEL_FIELD(QString, ats, Ats)
    MURMEL_FIELD(QString, ctrNn, CtrNn)
    MURMEL_FIELD(int, subtp, Subtp)
    MURMEL_FIELD(qint64, arc, Arc)
    /// The message type in decimal.
    MURMEL_FIELD(QString, tp, Tp)
    MURMEL_FIELD(GroupNoticeData, groupNotice, GroupNotice)
    MURMEL_FIELD(MessageBodyData, body, Body)
    MURMEL_FIELD(AgentEventData, agentEvent, AgentEvent)
    /// The message was forwarded.
    MURMEL_FIELD(bool, fw, Fw)
    MURMEL_FIELD(QString, tid, Tid)
    MURMEL_FIELD(QString, tn, Tn)
    MURMEL_FIELD(QString, sc, Sc)
    MURMEL_FIELD(int, fm, Fm)

private:
    void readContent(const JsonNode& message);
    void readByType(int type, const JsonNode& message);
    void readServiceBody(const JsonNode& message);
};

Q_DECLARE_METATYPE(ServerMessageData)
