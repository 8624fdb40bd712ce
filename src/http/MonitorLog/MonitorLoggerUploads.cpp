// CMonitorLogger: the queue of uploads, and the second chance of those that failed.
#include "http/MonitorLog/MonitorLogger.h"

#include "common/log/Log.h"
#include "http/MonitorLog/FailedUploadStore.h"
#include "http/MonitorLog/HttpMonitorLog.h"

#include <algorithm>

namespace {

/// Counted over all stored uploads; the one that fails then is given up.
constexpr int retryFailuresPerDrop = 3;

} // namespace

void CMonitorLogger::sendLog(const MonitorUploadItem& item)
{
    if (!item.async) {
        (new HttpMonitorLog(this))->upload(item.url, item.logData, item.sign, false);
    } else if (!item.sign.isEmpty()) {
        m_pending.insert(item);
        startNextPending();
    }
}

void CMonitorLogger::slot_uploadLogFinished(bool bSuccess, const MonitorUploadItem& item)
{
    logInfo("Enter CMonitorLogger::slot_uploadLogFinished: bSuccess =" + QString::number(bSuccess)
            + " strDataSign::" + item.sign);
    m_sending.erase(item);
    const bool wasPending = m_pending.erase(item) > 0;
    if (bSuccess)
        settleSuccess(item);
    else
        settleFailure(item, wasPending);
    startNextPending();
    logInfo("Leave CMonitorLogger::slot_uploadLogFinished:");
}

void CMonitorLogger::startUpload(const MonitorUploadItem& item)
{
    if (!m_sending.insert(item).second)
        return;
    auto* uploader = new HttpMonitorLog(this);
    connect(uploader, &HttpMonitorLog::signal_uploadFinished, this,
            [this, item](bool success) { slot_uploadLogFinished(success, item); });
    uploader->upload(item.url, item.logData, item.sign, true);
}

void CMonitorLogger::startNextPending()
{
    const auto isPending = [this](const MonitorUploadItem& item) { return m_pending.contains(item); };
    if (!m_pending.empty() && std::ranges::none_of(m_sending, isPending))
        startUpload(*m_pending.begin());
}

void CMonitorLogger::settleFailure(const MonitorUploadItem& item, bool wasPending)
{
    if (!m_failed.contains(item)) {
        if (wasPending)
            appendFailedLog(item);
    } else if (++m_retryFailures >= retryFailuresPerDrop) {
        m_retryFailures = 0;
        removeFailedLog(item);
    }
}

void CMonitorLogger::settleSuccess(const MonitorUploadItem& item)
{
    if (!m_storeLoaded)
        loadFailedLogs();
    if (m_failed.contains(item))
        removeFailedLog(item);
    if (!m_failed.empty())
        startUpload(*m_failed.begin());
}

void CMonitorLogger::appendFailedLog(const MonitorUploadItem& item)
{
    m_failed.insert(item);
    FailedUploadStore(m_failStoreFolder).append(item);
}

void CMonitorLogger::removeFailedLog(const MonitorUploadItem& item)
{
    m_failed.erase(item);
    FailedUploadStore(m_failStoreFolder).remove(item);
}

void CMonitorLogger::loadFailedLogs()
{
    m_storeLoaded = true;
    const QList<MonitorUploadItem> stored = FailedUploadStore(m_failStoreFolder).load();
    m_failed.insert(stored.begin(), stored.end());
}
