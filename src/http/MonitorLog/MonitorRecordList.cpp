#include "http/MonitorLog/MonitorRecordList.h"

#include "common/Constants.h"

#include <QUrl>

void MonitorBatch::append(const QString& record)
{
    m_records << record;
    m_encodedSize += QUrl::toPercentEncoding(record + recordSeparator).size();
}

QString MonitorBatch::text() const
{
    return m_records.join(recordSeparator);
}

int MonitorRecordList::encodedSize() const
{
    constexpr int formOverhead = 69;
    return formOverhead + run.encodedSize() + http.encodedSize() + perf.encodedSize();
}
