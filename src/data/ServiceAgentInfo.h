// The customer-service channel of a service account.
#pragma once

#include "data/Field.h"
#include "data/ServiceWorkgroup.h"

// A declaration is enough, as fromJson() takes the node by reference.
class JsonNode;

class ServiceAgentInfo
{
public:
    void fromJson(const JsonNode& channel);

    // Only the version counts: channels with different ids or work groups are equal when their
    // versions match, so a change that keeps the version does not show in this comparison.
    bool operator==(const ServiceAgentInfo& other) const { return m_version == other.m_version; }

    MURMEL_FIELD(QString, id, Id)
    MURMEL_FIELD(QString, name, Name)
    MURMEL_FIELD(QString, welcome, Welcome)
    MURMEL_FIELD(QString, photoName, PhotoName)
    MURMEL_FIELD(QList<ServiceWorkgroup>, workgroupList, WorkgroupList)
    /// 1 once a channel has been read.
    MURMEL_FIELD(int, hasChannel, HasChannel)
    MURMEL_FIELD(bool, agentCloseSession, AgentCloseSession)
    MURMEL_FIELD(qint64, version, Version)
    MURMEL_FIELD(bool, agentOpenSession, AgentOpenSession)
};
