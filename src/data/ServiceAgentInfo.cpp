/*
 * Reads a customer-service channel from JSON, its own fields through one table and its work groups
 * through another.
 */
#include "data/ServiceAgentInfo.h"

#include "data/JsonFields.h"

void ServiceAgentInfo::fromJson(const JsonNode& channel)
{
    static const JsonFields<ServiceAgentInfo> fields{
        {"id", &ServiceAgentInfo::m_id},
        {"name", &ServiceAgentInfo::m_name},
        {"welcome", &ServiceAgentInfo::m_welcome},
        {"photoName", &ServiceAgentInfo::m_photoName},
        {"version", &ServiceAgentInfo::m_version},
        {"agentCloseSession", &ServiceAgentInfo::m_agentCloseSession},
        {"agentOpenSession", &ServiceAgentInfo::m_agentOpenSession},
    };
    static const JsonFields<ServiceWorkgroup> workgroupFields{
        {"id", &ServiceWorkgroup::setId},
        {"name", &ServiceWorkgroup::setName},
    };

    fields.read(channel, *this);
    // Set whatever the table found, so a channel without a name still counts as read.
    m_hasChannel = 1;
    m_workgroupList = workgroupFields.readList(channel["workgroupList"]);
    // The table for groups reads no channel id, so it is filled in here. This must follow both
    // fields.read(), which sets m_id, and the assignment of the list.
    for (ServiceWorkgroup& workgroup : m_workgroupList)
        workgroup.setAgentId(m_id);
}
