#include "api/ServiceReply.h"

#include "common/log/Log.h"
#include "http/FormReply.h"

ServiceReply::ServiceReply(const FormReply& reply, MissingCode missingCode)
    : m_status(reply.status)
    , m_arrived(reply.ok)
    , m_timedOut(reply.timedOut)
    , m_root(reply.ok ? JsonNode::parseObject(reply.text()) : std::nullopt)
{
    if (!m_root)
        return;
    const JsonNode code = (*m_root)["code"];
    if (code.isInt() || (code.isNull() && missingCode == MissingCode::IsSuccess))
        m_code = code.toInt();
}

ServiceReply ServiceReply::of(const FormReply& reply, MissingCode missingCode)
{
    const auto* prepared = std::any_cast<ServiceReply>(&reply.prepared);
    return prepared ? *prepared : ServiceReply(reply, missingCode);
}

void ServiceReply::logFailure(const FailureLog& lines) const
{
    if (m_timedOut && lines.timeout)
        logInfo(lines.timeout);
    else if (!m_arrived && lines.badStatus)
        logInfo(lines.badStatus + QString::number(m_status));
    else if (m_arrived && !m_root && lines.badJson)
        logInfo(lines.badJson);
}
