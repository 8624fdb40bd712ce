/*
 * Turns one JSON message of the server into a ServerMessageData. fromJson() first reads the common
 * fields through a table, because the type and the forwarded flag found there decide what follows.
 * A forwarded message gets only its content, while others go to readByType(), which fills the chat
 * fields, the service body, the group notice or the agent event. Notices and agent events are
 * driven by maps from the type number to a table of fields.
 */
#include "data/ServerMessageData.h"

#include "data/JsonFields.h"

#include <map>

namespace {

enum MessageType : int {
    Chat = 1,
    GroupChat = 2,
    Service = 3,

    MembersInvited = 101,
    MemberQuit = 102,
    NoticeWithoutDetails = 103,
    SubjectChanged = 104,
    OwnerChanged = 105,
    JoinedByShare = 106,
    QrCodeSwitched = 107,
    ValidationSwitched = 108,
    WatermarkSwitched = 109,

    AgentConnected = 201,
    AgentWorkgroup = 202,
    AgentClosed = 203,
    AgentIdle = 204,

    // These are the two ends of a range: readByType() also takes 302, which has no name here.
    FirstBodyOnly = 301,
    LastBodyOnly = 303,
};

// A person without an id is dropped, so the list can be shorter than the array.
QList<SubMessageData> readInvitees(const JsonNode& array)
{
    QList<SubMessageData> invitees;
    for (const JsonNode& element : array.elements()) {
        SubMessageData person;
        person.fromJson(element);
        if (!person.getId().isEmpty())
            invitees.append(person);
    }
    return invitees;
}

// The nested object gets no record of its own: its two texts go straight into the event, as in
// readAgent().
void readUser(AgentEventData& event, const JsonNode& user)
{
    event.setUvId(user["id"].toText());
    event.setUvN(user["n"].toText());
}

void readAgent(AgentEventData& event, const JsonNode& agent)
{
    event.setAvId(agent["id"].toText());
    event.setAvN(agent["n"].toText());
}

// Shared by the two notice types that list people. It must stand above groupNoticeFields, which
// uses it while being initialised, since such objects are initialised in the order of their
// definitions.
const JsonField<GroupNoticeData> invitees{"invitee", &GroupNoticeData::setInvitees, &readInvitees};

// The entry with an empty table is needed: it makes readByType() recognise type 103 as a notice
// and store its type, though there are no details to read.
const std::map<int, JsonFields<GroupNoticeData>> groupNoticeFields{
    {MembersInvited, {{"sys", &GroupNoticeData::setSys}, invitees, {"in", &GroupNoticeData::setIn}}},
    {MemberQuit, {{"quitId", &GroupNoticeData::setQuitId}, {"quitNick", &GroupNoticeData::setQuitNick}}},
    {NoticeWithoutDetails, {}},
    {SubjectChanged, {{"subject", &GroupNoticeData::setSubject}}},
    {OwnerChanged, {{"trId", &GroupNoticeData::setTrId}, {"trNick", &GroupNoticeData::setTrNick}}},
    {JoinedByShare,
     {invitees, {"shareId", &GroupNoticeData::setShareId}, {"shareNick", &GroupNoticeData::setShareNick}}},
    {QrCodeSwitched, {{"qr", &GroupNoticeData::setQr}}},
    {ValidationSwitched, {{"vld", &GroupNoticeData::setVld}}},
    {WatermarkSwitched, {{"wm", &GroupNoticeData::setWm}}},
};

const std::map<int, JsonFields<AgentEventData>> agentEventFields{
    {AgentConnected, {{"uv", readUser}, {"av", readAgent}}},
    {AgentWorkgroup, {{"wgN", &AgentEventData::setWgN}, {"uv", readUser}, {"av", readAgent}}},
    {AgentClosed, {{"clt", &AgentEventData::setClt}}},
    {AgentIdle, {{"cdown", &AgentEventData::setCdown}, {"idle", &AgentEventData::setIdle}}},
};

} // namespace

// Expects a fresh object: nothing is cleared first, so fields that this message's type does not
// read keep what they held.
void ServerMessageData::fromJson(const JsonNode& message)
{
    static const JsonFields<ServerMessageData> commonFields{
        {"tp", &ServerMessageData::m_tp, &JsonNode::toNumberText},
        {"sid", &ServerMessageData::m_sid},
        {"ctr", &ServerMessageData::m_ctr},
        {"ctrRsc", &ServerMessageData::m_ctrRsc},
        {"ct", &ServerMessageData::m_ct},
        {"ctrNn", &ServerMessageData::m_ctrNn},
        {"seq", &ServerMessageData::m_seq},
        {"mid", &ServerMessageData::m_mid},
        {"fw", &ServerMessageData::m_fw},
        {"fm", &ServerMessageData::m_fm},
        {"sc", &ServerMessageData::m_sc},
    };
    commonFields.read(message, *this);

    // The type of a forwarded message is stored but not acted on, so even a forwarded group chat
    // gets no "ats", "arc" or "tid".
    if (m_fw) {
        readContent(message);
        m_body.setServiceContent(m_sc);
        m_body.setSrvType(0);
    } else {
        // The type is kept as text and converted back here; a text that is not a number gives 0,
        // which matches no branch.
        readByType(m_tp.toInt(), message);
    }
}

void ServerMessageData::readContent(const JsonNode& message)
{
    m_subtp = message["subtp"].toInt();
    m_bd = message["bd"].toText();
}

void ServerMessageData::readByType(int type, const JsonNode& message)
{
    if (type == Chat) {
        readContent(message);
        m_bar = message["bar"].toBool();
        // A null "sc" leaves the body's service content as it was.
        if (!message["sc"].isNull())
            m_body.setServiceContent(m_sc);
    } else if (type == GroupChat) {
        readContent(message);
        m_ats = message["ats"].toText();
        m_arc = message["arc"].toInt64();
        // "tn" is read only beside a "tid"; on its own it is ignored.
        if (!message["tid"].isNull()) {
            m_tid = message["tid"].toText();
            m_tn = message["tn"].toText();
        }
    } else if (type == Service) {
        readContent(message);
        readServiceBody(message);
    } else if (groupNoticeFields.contains(type)) {
        m_groupNotice.setType(m_tp);
        groupNoticeFields.at(type).read(message, m_groupNotice);
    } else if (agentEventFields.contains(type)) {
        // Kinds count from 0 in the order of the agent types: 201 gives 0 and 204 gives 3.
        // Renumbering the types would change the stored kinds.
        m_agentEvent.setKind(type - AgentConnected);
        m_agentEvent.setAgtId(message["agtId"].toText());
        agentEventFields.at(type).read(message, m_agentEvent);
    } else if (type >= FirstBodyOnly && type <= LastBodyOnly) {
        readContent(message);
    }
}

void ServerMessageData::readServiceBody(const JsonNode& message)
{
    m_body.setServiceContent(m_sc);
    m_body.setFd(message["fd"].toBool());
    m_body.setTitle(message["tt"].toText());
    m_body.setSrvType(message["srv"].toInt());
    // With an "srv" of 0 the business code and the status are not read, and the body keeps what it
    // had.
    if (m_body.getSrvType() != 0) {
        m_body.setBusinessCode(message["bc"].toText());
        m_body.setStatus(message["st"].toInt());
    }
}
