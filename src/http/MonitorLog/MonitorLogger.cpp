#include "http/MonitorLog/MonitorLogger.h"

#include "common/CUrlInfo.h"
#include "common/Constants.h"
#include "common/log/Log.h"
#include "http/Form.h"
#include "http/HttpStatus.h"
#include "http/MonitorLog/MachineInfo.h"

#include <QCryptographicHash>

#include <utility>

namespace {

constexpr int fullBatchCount = 30;
constexpr int fullBatchSize = 20000;

bool failedInTransport(const MonitorRecord& record)
{
    return record.getStatusCode().toInt() >= HttpStatus::BadRequest || !record.getErrorCode().isEmpty();
}

} // namespace

QString md5Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Md5).toHex());
}

MonitorCustomRecord buildHttpFailureRecord(const MonitorRecord& record, const QString& serialNumber)
{
    using Custom = MonitorCustomRecord;
    Custom failure;
    failure.setTime(record.getBeginTime());
    failure.setCategory(Custom::businessCategory);
    failure.setName("HttpCustom");
    failure.addField("KV", serialNumber, Custom::textType);
    failure.addField("Url", record.getUrl(), Custom::textType);
    failure.addBeginTime();
    failure.addField("Length", record.getLength(), Custom::numberType);
    failure.addField("StatusCode", record.getStatusCode(), Custom::numberType);
    failure.addField("RequestBody", record.getRequestBody(), Custom::textType);
    if (failedInTransport(record)) {
        failure.addField("ErrorCode", record.getErrorCode(), Custom::textType);
        failure.addField("ErrorInfo", record.getErrorString(), Custom::textType);
    } else if (!record.getResCode().isEmpty()) {
        failure.addField("ResCode", record.getResCode(), Custom::textType);
        failure.addField("ErrorString", record.getErrorString(), Custom::textType);
    }
    return failure;
}

CMonitorLogger::CMonitorLogger()
{
    initSysInfo();
}

void CMonitorLogger::addHttpRecord(const MonitorRecord& record)
{
    if (!m_enabled)
        return;
    m_records.http.append(record.serialize());
    if (m_records.count() >= fullBatchCount || m_records.encodedSize() >= fullBatchSize) {
        uploadPerf(true);
    } else if (failedInTransport(record) || !record.getResCode().isEmpty()) {
        addCustomRecord(buildHttpFailureRecord(record, m_serialNumber));
        uploadCustom(true);
        uploadPerf(true);
    }
}

void CMonitorLogger::addCustomRecord(const MonitorCustomRecord& record)
{
    if (!m_enabled)
        return;
    m_customRecords.append(record.serialize());
    if (m_customRecords.count() >= fullBatchCount)
        uploadCustom(true);
}

void CMonitorLogger::addPerfRecord(const MonitorPerfRecord& record)
{
    addToBatch(m_records.perf, record.serialize());
}

void CMonitorLogger::addRunRecord(const MonitorRunRecord& record)
{
    addToBatch(m_records.run, record.serialize());
}

void CMonitorLogger::setCrashRecord(const MonitorCrashRecord& record)
{
    if (!m_enabled)
        return;
    m_crashRecord = record;
    uploadCrash(true);
}

void CMonitorLogger::flush()
{
    slot_runTimeout();
    uploadPerf(false);
    if (m_customRecords.count() > 0)
        uploadCustom(false);
}

// Each upload takes its records before it sends, so those that come during a synchronous wait are kept for the next.

void CMonitorLogger::uploadPerf(bool async)
{
    const MonitorRecordList records = std::exchange(m_records, {});
    const Form form = startForm()
                          .text("run_data", records.run.text())
                          .text("http_data", records.http.text())
                          .text("perf_data", records.perf.text());
    signAndSend(CUrlInfo::getMonitorPerfUrl(), form, records.run.text(), async);
}

void CMonitorLogger::uploadCustom(bool async)
{
    const QString text = std::exchange(m_customRecords, {}).text();
    signAndSend(CUrlInfo::getMonitorCustomUrl(), startForm().text("custom_data", text), text, async);
}

void CMonitorLogger::uploadCrash(bool async)
{
    const QString text = m_crashRecord.serialize();
    m_crashRecord.clear();
    signAndSend(CUrlInfo::getMonitorCrashUrl(), startForm().text("crash_data", text), text, async);
}

void CMonitorLogger::uploadSysInfo()
{
    signAndSend(CUrlInfo::getMonitorSamplingUrl(), startForm(), m_sysInfo.serialize(), true);
}

void CMonitorLogger::setSerialNumber(const QString& serialNumber)
{
    m_serialNumber = serialNumber;
    m_sysInfo.setSerialNumber(serialNumber);
}

void CMonitorLogger::slot_runTimeout()
{
    addRunRecord(makePerfSample(m_runTag1, m_runTag2));
}

void CMonitorLogger::initSysInfo()
{
    m_sysInfo.setApplicationId(clientId);
    m_sysInfo.setPlatform("PC");
    m_sysInfo.setManufacturer("制造商未知");
    m_sysInfo.setSystemName(windowsVersionName());
    m_sysInfo.setDeviceType("硬件设备类型未知");
    m_sysInfo.setMacAddress(firstMacAddress());
    m_sysInfo.setIpAddress(localIpv4Address());
    m_sysInfo.setVersion("2016.07");
}

void CMonitorLogger::addToBatch(MonitorBatch& batch, const QString& record)
{
    if (!m_enabled)
        return;
    batch.append(record);
    if (m_records.count() >= fullBatchCount)
        uploadPerf(true);
}

Form CMonitorLogger::startForm() const
{
    return Form().text("sys_data", m_sysInfo.serialize());
}

void CMonitorLogger::signAndSend(const QString& url, Form form, const QString& signedText, bool async)
{
    const QString signingText = CUrlInfo::getReportSigningText();
    // The text is a secret that only the table holds, so a table written without it must not go unnoticed.
    static bool warned = false;
    if (signingText.isEmpty() && !std::exchange(warned, true))
        logWarning("The URL table holds no /logupload/signText: the monitoring reports are signed without it.");
    const QString sign = md5Hex(signedText + signingText);
    sendLog({url, form.id("sign", sign).toString(), async, sign});
}

#include "moc_MonitorLogger.cpp"
