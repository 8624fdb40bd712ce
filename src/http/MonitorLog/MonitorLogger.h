// The client side of the monitoring service: collects records, uploads them in signed batches and keeps what failed.
#pragma once

#include "http/MonitorLog/MonitorCustomRecord.h"
#include "http/MonitorLog/MonitorRecord.h"
#include "http/MonitorLog/MonitorRecordList.h"
#include "http/MonitorLog/MonitorSamples.h"
#include "http/MonitorLog/MonitorUploadItem.h"

#include <QObject>

#include <set>

class Form;

/// The lower-case MD5 of the text's Latin-1 bytes, in which any other character is a "?".
QString md5Hex(const QString& text);

/// The custom record that repeats a failed request.
MonitorCustomRecord buildHttpFailureRecord(const MonitorRecord& record, const QString& serialNumber);

class CMonitorLogger : public QObject
{
    Q_OBJECT

public:
    CMonitorLogger();

    // A disabled logger drops what these are given.
    void addHttpRecord(const MonitorRecord& record);
    void addCustomRecord(const MonitorCustomRecord& record);
    void addPerfRecord(const MonitorPerfRecord& record);
    void addRunRecord(const MonitorRunRecord& record);
    void setCrashRecord(const MonitorCrashRecord& record);

    /// Takes a run sample and uploads everything. Runs an event loop for up to 20 seconds.
    void flush();
    void uploadPerf(bool async);
    void uploadCustom(bool async);
    void uploadCrash(bool async);
    void uploadSysInfo();
    /// Asynchronous uploads go out one at a time, by the order of their signs, and are stored when they fail.
    void sendLog(const MonitorUploadItem& item);

    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString& serialNumber);
    void setRunTag1(const QString& tag) { m_runTag1 = tag; }
    void setRunTag2(const QString& tag) { m_runTag2 = tag; }
    void setSysInfoField1(const QString& text) { m_sysInfo.setField1(text); }
    void setFailStoreFolder(const QString& folder) { m_failStoreFolder = folder; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

public slots:
    /// Takes a run sample. The host decides whether and how often.
    void slot_runTimeout();

private slots:
    void slot_uploadLogFinished(bool bSuccess, const MonitorUploadItem& item);

private:
    void initSysInfo();
    void addToBatch(MonitorBatch& batch, const QString& record);
    Form startForm() const;
    void signAndSend(const QString& url, Form form, const QString& signedText, bool async);

    void startUpload(const MonitorUploadItem& item);
    void startNextPending();
    void settleFailure(const MonitorUploadItem& item, bool wasPending);
    void settleSuccess(const MonitorUploadItem& item);
    void appendFailedLog(const MonitorUploadItem& item);
    void removeFailedLog(const MonitorUploadItem& item);
    void loadFailedLogs();

    MonitorRecordList m_records;
    MonitorCustomList m_customRecords;
    MonitorCrashRecord m_crashRecord;
    MonitorSysInfo m_sysInfo;
    QString m_runTag1;
    QString m_runTag2;
    QString m_serialNumber;
    QString m_failStoreFolder;
    bool m_enabled = true;

    std::set<MonitorUploadItem> m_pending; ///< Waiting for their first send or its result.
    std::set<MonitorUploadItem> m_failed;
    std::set<MonitorUploadItem> m_sending; ///< Those of either kind that are on the wire.
    bool m_storeLoaded = false;
    int m_retryFailures = 0;
};
