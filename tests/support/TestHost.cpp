/*
 * Installs one object as the receiver of host requests and as the owner of the context that the
 * client reads. Requests arrive as events in customEvent, which records them and lets the handler
 * registered for their code write the answer back into the event. Tests register handlers, then
 * query the recorded list or the log file.
 */
#include "support/TestHost.h"

#include "common/CommonFun.h"
#include "host/BaseEvent.h"
#include "host/HostChannel.h"
#include "host/HostProtocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QUuid>

namespace {

QString logPath()
{
    return QDir::home().filePath("murmel.log");
}

} // namespace

TestHost& TestHost::instance()
{
    // The application is the parent and deletes the host, so it must exist before the first call.
    static auto* const host = new TestHost(QCoreApplication::instance());
    return *host;
}

TestHost::TestHost(QObject* parent)
    : QObject(parent)
    , m_logFile(logPath())
{
    m_context.setLogFile(&m_logFile);
    m_context.setLogThread(&m_logThread);
    m_context.setPassportLoginServer(&m_login);
    m_context.setSelfAccount(&m_account);
    m_context.setUserInfo(&m_user);
    CommonFun::setGlobalData(&m_context);
    HostChannel::setReceiver(this);

    m_logThread.setWriter(&m_logFile);
    m_logThread.start();
    signIn("10001", "standin-10001");
    setOnline(true);
}

TestHost::~TestHost()
{
    // The thread uses members that are destroyed right after this body, so it has to end first.
    m_logThread.stop();
    m_logThread.wait();
}

void TestHost::signIn(const QString& userId, const QString& authId)
{
    m_account.setUserId(userId);
    m_account.setDomain(domain);
    m_login.setAuthID(authId);
    m_user.loadMessageFolder();
    m_user.loadUserSettings(userId);
    QDir().mkpath(m_user.getHeadImageDir());
}

void TestHost::handle(HostRequest code, const Handler& handler)
{
    m_handlers.insert(code, handler);
}

QList<TestHost::Request> TestHost::requests(HostRequest code) const
{
    QList<Request> found;
    std::copy_if(m_requests.begin(), m_requests.end(), std::back_inserter(found),
                 [code](const Request& request) { return request.code == code; });
    return found;
}

int TestHost::headImageRequestsFor(const QString& userId) const
{
    const QList<Request> heads = requests(HostRequest::RequestHeadImages);
    return static_cast<int>(std::count_if(heads.begin(), heads.end(), [&userId](const Request& request) {
        // The first field of the payload lists the user ids. A request counts once, however many
        // other users it names.
        return std::get<0>(readPayload<QStringList, QStringList, bool>(request.payload)).contains(userId);
    }));
}

QString TestHost::logText()
{
    // Records are written in order, so all earlier ones are there when this one is.
    const QString marker = QUuid::createUuid().toString();
    m_logThread.enqueue(LogLevel::Trace, "TestHost", marker);
    // Looks every 2 ms for up to 30 seconds. The returned text includes the marker's own record.
    for (const QDeadlineTimer deadline(30'000); !deadline.hasExpired(); QThread::msleep(2)) {
        m_logFile.flush();
        QFile file(logPath());
        file.open(QIODevice::ReadOnly);
        if (QString text = QString::fromUtf8(file.readAll()); text.contains(marker))
            return text;
    }
    qFatal("The log thread does not write");
}

void TestHost::customEvent(QEvent* event)
{
    auto* request = static_cast<BaseEvent*>(event);
    const auto code = HostRequest(request->code());
    m_requests.append({code, request->data(), request->receiverId(), request->senderId(), request->isAsync()});
    // The request is already recorded here, so a handler finds it in requests(). The handler is a
    // copy and may replace its own entry. Without one, the event keeps the data it came with.
    if (const Handler handler = m_handlers.value(code))
        request->setData(handler(request->data()));
}

#include "moc_TestHost.cpp"
