// CLogManger: the log file and thread that the host lends through its context.
#include "common/log/CLogManger.h"

#include "common/CommonFun.h"
#include "common/log/CLogThread.h"
#include "host/HostContext.h"

void CLogManger::attachToHost()
{
    const HostContext* context = CommonFun::globalData();
    if (!context)
        return;
    m_writer = context->logFile();
    m_logThread = context->logThread();
    if (m_logThread)
        m_logThread->setWriter(m_writer);
}
