// The monitoring service: takes the client's batches and turns down those whose sign is wrong.
#pragma once

#include "services/Server.h"

#include <QStringList>

namespace standin {

class MonitorService
{
public:
    /// The secret that the service shares with its clients through their URL table.
    static constexpr char signText[] = "Mx7Kq2Vd9";

    explicit MonitorService(Server& server);

    /// The latest accepted records of one form field, such as "http_data" or "custom_data".
    QStringList records(const QByteArray& field) const;
    void clear();

private:
    Reply receive(const QByteArray& signedField, const Request& request);

    Server& m_server;
    QHash<QByteArray, QStringList> m_records;
};

} // namespace standin
