// The records that wait for the next upload, already in the form in which they are sent.
#pragma once

#include <QStringList>

/// The records of one form field.
class MonitorBatch
{
public:
    void append(const QString& record);
    QString text() const;
    int count() const { return m_records.size(); }
    /// The number of characters that the records take up in a form.
    int encodedSize() const { return m_encodedSize; }

private:
    QStringList m_records;
    int m_encodedSize = 0;
};

using MonitorCustomList = MonitorBatch;

/// The three batches that go out together as one performance upload.
struct MonitorRecordList
{
    int count() const { return run.count() + http.count() + perf.count(); }
    /// With an allowance for the rest of the form.
    int encodedSize() const;

    MonitorBatch run;
    MonitorBatch http;
    MonitorBatch perf;
};
