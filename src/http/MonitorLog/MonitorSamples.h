// The monitoring records that are a plain row of texts: the machine, run samples, the host's figures and a crash.
#pragma once

#include <QString>

#include <array>

/// Describes the machine at the head of every upload.
class MonitorSysInfo
{
public:
    void setApplicationId(const QString& text) { m_texts[ApplicationId] = text; }
    void setField1(const QString& text) { m_texts[Field1] = text; }
    void setPlatform(const QString& text) { m_texts[Platform] = text; }
    void setManufacturer(const QString& text) { m_texts[Manufacturer] = text; }
    void setSystemName(const QString& text) { m_texts[SystemName] = text; }
    void setDeviceType(const QString& text) { m_texts[DeviceType] = text; }
    void setMacAddress(const QString& text) { m_texts[MacAddress] = text; }
    void setIpAddress(const QString& text) { m_texts[IpAddress] = text; }
    void setSerialNumber(const QString& text) { m_texts[SerialNumber] = text; }
    void setVersion(const QString& text) { m_texts[Version] = text; }

    QString serialize() const;

private:
    /// The positions in between stay empty.
    enum Position {
        ApplicationId,
        Field1,
        Platform,
        Manufacturer,
        SystemName,
        DeviceType,
        MacAddress,
        IpAddress,
        SerialNumber = 12,
        Version = 14,
        Count = 23,
    };

    std::array<QString, Count> m_texts;
};

/// The load of this process at one moment.
class MonitorRunRecord
{
public:
    void setTime(const QString& time) { m_time = time; }
    void setRunTag1(const QString& tag) { m_runTag1 = tag; }
    void setRunTag2(const QString& tag) { m_runTag2 = tag; }
    void setCpuPercent(const QString& percent) { m_cpuPercent = percent; }
    void setTotalMemoryKb(const QString& size) { m_totalMemoryKb = size; }
    void setWorkingSetKb(const QString& size) { m_workingSetKb = size; }

    QString serialize() const;

private:
    QString m_time;
    QString m_runTag1;
    QString m_runTag2;
    QString m_cpuPercent;
    QString m_totalMemoryKb;
    QString m_workingSetKb;
};

MonitorRunRecord makePerfSample(const QString& runTag1, const QString& runTag2);

/// Only the host knows what the texts mean.
struct MonitorPerfRecord
{
    QString serialize() const;

    std::array<QString, 6> texts;
};

/// Only the host knows what the members mean. The number is not uploaded.
struct MonitorCrashRecord
{
    QString serialize() const;
    void clear() { *this = {}; }

    std::array<QString, 2> texts;
    int number = 0;
};
