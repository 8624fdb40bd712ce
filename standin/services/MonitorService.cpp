#include "services/MonitorService.h"

#include <QCryptographicHash>

namespace standin {
namespace {

constexpr int maxRecordsPerField = 2000;

} // namespace

MonitorService::MonitorService(Server& server)
    : m_server(server)
{
    const auto route = [&](const char* key, const char* signedField) {
        server.route(key, std::bind_front(&MonitorService::receive, this, signedField), Server::Access::Anyone);
    };
    route("/logupload/monitorPerf", "run_data");
    route("/logupload/motitorCustom", "custom_data");
    route("/logupload/monitorCrash", "crash_data");
    route("/logupload/monitorSmapling", "sys_data");
}

QStringList MonitorService::records(const QByteArray& field) const
{
    const auto guard = m_server.lock();
    return m_records.value(field);
}

void MonitorService::clear()
{
    const auto guard = m_server.lock();
    m_records.clear();
}

Reply MonitorService::receive(const QByteArray& signedField, const Request& request)
{
    const QByteArray signedText = request.field(signedField).toLatin1() + signText;
    if (request.field("sign") != QCryptographicHash::hash(signedText, QCryptographicHash::Md5).toHex())
        return Reply(Status::Forbidden);

    for (const char* field : {"sys_data", "run_data", "http_data", "perf_data", "custom_data", "crash_data"}) {
        QStringList& records = m_records[field];
        records += request.field(field).split("#@#", Qt::SkipEmptyParts);
        while (records.size() > maxRecordsPerField)
            records.removeFirst();
    }
    return Reply();
}

} // namespace standin
