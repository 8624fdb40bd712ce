// The server's end of the wire: accepts connections on loopback and plays out replies, mishaps included.
#pragma once

#include "services/Reply.h"
#include "services/Request.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class ContentReader;
class DataSink;
struct Request;
struct Response;
} // namespace httplib

namespace standin {

class Listener
{
public:
    using Responder = std::function<Reply(const Request&)>;

    /// The responder runs with the mutex locked.
    Listener(std::recursive_mutex& mutex, Responder responder);
    ~Listener();

    bool start(int port);
    void stop();
    /// Scheme, host and port.
    QString origin() const;
    void release(int count);

private:
    class SocketServer;
    using Ticket = qint64;

    void handle(const httplib::Request& source, httplib::Response& response, const httplib::ContentReader* reader);
    bool writeBody(const Reply& reply, Ticket ticket, httplib::DataSink& sink);
    void waitForRelease(Ticket ticket);

    std::recursive_mutex& m_mutex;
    const Responder m_responder;
    const std::unique_ptr<SocketServer> m_server;
    std::thread m_thread;
    int m_socket = -1;
    int m_port = 0;

    std::condition_variable_any m_wakeUp;
    Ticket m_lastIssued = 0;
    Ticket m_lastReleased = 0;
    bool m_stopping = false;
};

} // namespace standin
