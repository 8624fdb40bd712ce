// Plays the host inside a test process: a signed-in context, and a receiver that records and answers requests.
#pragma once

#include "common/log/CLogFile.h"
#include "common/log/CLogThread.h"
#include "data/CUserInfo.h"
#include "host/CPassportLoginServer.h"
#include "host/CSelfAccount.h"
#include "host/HostContext.h"
#include "host/HostProtocol.h"

#include <QObject>

#include <functional>

/// Created on first use, which installs it; it then lives as long as the application.
class TestHost : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        HostRequest code;
        QByteArray payload;
        QString receiverId;
        QString senderId;
        bool async;
    };
    using Handler = std::function<QByteArray(const QByteArray& payload)>;

    static constexpr auto domain = "murmel.invalid";

    /// Signed in as user "10001", online, in the green skin.
    static TestHost& instance();
    ~TestHost() override;

    HostContext& context() { return m_context; }
    CPassportLoginServer& login() { return m_login; }

    void signIn(const QString& userId, const QString& authId);
    void setOnline(bool online) { answer(HostRequest::IsOnline, online); }

    /// Answers every further request of this code with these fields.
    template <typename... Fields>
    void answer(HostRequest code, const Fields&... fields)
    {
        handle(code, [payload = writePayload(fields...)](const QByteArray&) { return payload; });
    }

    /// Answers with what the handler returns. An empty handler leaves the request unanswered.
    void handle(HostRequest code, const Handler& handler);

    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(HostRequest code) const;
    /// The requests for head pictures that name this user. The feeds' download queues ask for others at any time.
    int headImageRequestsFor(const QString& userId) const;
    void clearRequests() { m_requests.clear(); }

    /// The log file, once everything logged so far has reached it.
    QString logText();

protected:
    void customEvent(QEvent* event) override;

private:
    explicit TestHost(QObject* parent);

    CLogFile m_logFile;
    CLogThread m_logThread;
    CPassportLoginServer m_login;
    CSelfAccount m_account;
    CUserInfo m_user;
    HostContext m_context;
    QMap<HostRequest, Handler> m_handlers;
    QList<Request> m_requests;
};
