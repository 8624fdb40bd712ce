#include "services/Listener.h"

#include <httplib.h>

#include <set>

namespace standin {
namespace {

constexpr char loopback[] = "127.0.0.1";
constexpr char contentTypeHeader[] = "Content-Type";
// Each held reply occupies a thread, and the client opens up to six connections for each of its managers.
constexpr size_t threadCount = 64;
// A client that is stopped in a debugger or starved of processor time is not gone.
constexpr time_t patienceSeconds = 60;

Request readRequest(const httplib::Request& source, const httplib::ContentReader* reader)
{
    Request request;
    request.method = QByteArray::fromStdString(source.method);
    const QString path = QString::fromStdString(source.path);
    request.key = path.section(u'/', 0, 2);
    request.argument = path.section(u'/', 3);
    if (const size_t mark = source.target.find('?'); mark != std::string::npos)
        request.query = QByteArray::fromStdString(source.target.substr(mark + 1));
    for (const auto& [name, value] : source.headers)
        request.headers.insert(QByteArray::fromStdString(name).toLower(), QByteArray::fromStdString(value));

    // Left alone, the library would cut replies to the requested range and take multipart bodies apart. Both are
    // the services' business, and it has no switch for either.
    auto& editable = const_cast<httplib::Request&>(source);
    editable.ranges.clear();
    editable.headers.erase(contentTypeHeader);

    if (reader) {
        (*reader)([&request](const char* data, size_t size) {
            request.body.append(data, static_cast<int>(size));
            return true;
        });
    }
    return request;
}

} // namespace

/// Serves one request per connection, so that no idle one occupies a thread, and knows its open connections.
class Listener::SocketServer : public httplib::Server
{
public:
    /// The library's stop() waits for every client that has not finished its request.
    void hangUp()
    {
        const std::lock_guard guard(m_mutex);
        for (const socket_t socket : m_open)
            shutdown(socket, SHUT_RDWR);
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        std::unique_lock guard(m_mutex);
        m_open.insert(socket);
        const bool isStopped = svr_sock_ == INVALID_SOCKET;
        guard.unlock();
        const bool served =
            !isStopped && httplib::detail::process_client_socket(socket, patienceSeconds, 0, patienceSeconds, 0, serve);
        guard.lock();
        m_open.erase(socket);
        // A child process of a test may have inherited the descriptor.
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    std::mutex m_mutex;
    std::set<socket_t> m_open;
};

Listener::Listener(std::recursive_mutex& mutex, Responder responder)
    : m_mutex(mutex)
    , m_responder(std::move(responder))
    , m_server(std::make_unique<SocketServer>())
{
    m_server->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    m_server->set_read_timeout(patienceSeconds);
    m_server->set_write_timeout(patienceSeconds);
    m_server->set_tcp_nodelay(true);
    m_server->set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        m_socket = socket;
    });

    // Only a handler that reads the body itself may receive a form of more than 8 KB.
    const auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& reader) { handle(request, response, &reader); };
    m_server->Post(".*", withBody);
    m_server->Put(".*", withBody);
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response, nullptr);
    });
}

Listener::~Listener()
{
    stop();
}

bool Listener::start(int port)
{
    m_port = port == 0 ? m_server->bind_to_any_port(loopback) : port;
    if (m_port < 0 || (port != 0 && !m_server->bind_to_port(loopback, port)))
        return false;
    // The library's backlog of five drops connections when a page asks for its pictures.
    listen(m_socket, SOMAXCONN);

    m_stopping = false;
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Until then the library would not notice stop().
    while (!m_server->is_running())
        std::this_thread::yield();
    return true;
}

void Listener::stop()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard guard(m_mutex);
        m_stopping = true;
    }
    m_wakeUp.notify_all();
    m_server->stop();
    m_server->hangUp();
    m_thread.join();
}

QString Listener::origin() const
{
    return QStringLiteral("http://%1:%2").arg(loopback).arg(m_port);
}

void Listener::release(int count)
{
    const std::lock_guard guard(m_mutex);
    m_lastReleased = std::min(m_lastIssued, m_lastReleased + count);
    m_wakeUp.notify_all();
}

void Listener::handle(const httplib::Request& source, httplib::Response& response, const httplib::ContentReader* reader)
{
    const Request request = readRequest(source, reader);

    // The ticket is drawn as the request is logged, so a test that has seen the request can release its reply.
    std::unique_lock guard(m_mutex);
    const Reply reply = m_responder(request);
    const Ticket ticket = reply.isHeld || reply.stallOffset ? ++m_lastIssued : 0;
    if (reply.delay.count() > 0)
        m_wakeUp.wait_for(guard, reply.delay, [this] { return m_stopping; });
    guard.unlock();
    if (reply.isHeld)
        waitForRelease(ticket);

    response.status = reply.status;
    std::string contentType = "application/octet-stream";
    for (const auto& [name, value] : reply.headers) {
        if (name == contentTypeHeader)
            contentType = value.toStdString();
        else
            response.set_header(name.toStdString(), value.toStdString());
    }
    if (!reply.body.isEmpty()) {
        response.set_content_provider(
            static_cast<size_t>(reply.body.size()), contentType,
            [this, reply, ticket](size_t, size_t, httplib::DataSink& sink) { return writeBody(reply, ticket, sink); });
    }
}

bool Listener::writeBody(const Reply& reply, Ticket ticket, httplib::DataSink& sink)
{
    const auto write = [&sink](const QByteArray& bytes) {
        return sink.write(bytes.constData(), static_cast<size_t>(bytes.size()));
    };
    if (reply.cutOffset) {
        write(reply.body.left(*reply.cutOffset));
        return false;
    }
    if (!reply.stallOffset)
        return write(reply.body);

    write(reply.body.left(*reply.stallOffset));
    waitForRelease(ticket);
    return write(reply.body.mid(*reply.stallOffset));
}

void Listener::waitForRelease(Ticket ticket)
{
    std::unique_lock guard(m_mutex);
    m_wakeUp.wait(guard, [this, ticket] { return m_stopping || ticket <= m_lastReleased; });
}

} // namespace standin
