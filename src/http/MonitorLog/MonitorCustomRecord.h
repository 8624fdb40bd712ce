// A named monitoring record of typed fields, for whatever an HTTP record has no place for.
#pragma once

#include <QStringList>

class MonitorCustomRecord
{
public:
    static constexpr char businessCategory[] = "biz";
    // The type letters of a field.
    static constexpr char textType[] = "S";
    static constexpr char timeType[] = "T";
    static constexpr char numberType[] = "D";

    void setTime(const QString& time) { m_time = time; }
    void setCategory(const QString& category) { m_category = category; }
    void setName(const QString& name) { m_name = name; }

    /// The value is percent-encoded, so it may hold any separator.
    void addField(const QString& key, const QString& value, const QString& type);
    void addNumberField(const QString& key, qint64 value, const QString& type);
    void clearFields() { m_fields.clear(); }

    /// Starts the clock, names the record and adds the field "KV".
    void start(const QString& category, const QString& name);
    /// start(), and then addBeginTime().
    void begin(const QString& category, const QString& name);
    void addBeginTime();
    /// Adds "EndTime" and "Length", the milliseconds since the start.
    void addEndTime();
    /// Hands the record to the monitoring log and empties its fields.
    void submit();
    /// addEndTime(), and then submit().
    void end();

    /// Milliseconds since the epoch.
    qint64 startTime() const { return m_startTime; }
    void restart();

    QString serialize() const;

private:
    QString m_time;
    QString m_category;
    QString m_name;
    QStringList m_fields;
    qint64 m_startTime = 0;
};
