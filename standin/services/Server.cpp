#include "services/Server.h"

#include "services/Listener.h"

namespace standin {
namespace {

// The services may run for days, and the log holds whole uploads.
constexpr int maxLoggedRequests = 2000;

} // namespace

Server::Server()
    : m_listener(std::make_unique<Listener>(m_mutex, std::bind_front(&Server::answer, this)))
{
}

Server::~Server() = default;

bool Server::start(int port)
{
    return m_listener->start(port);
}

void Server::stop()
{
    m_listener->stop();
}

QString Server::url(const QString& key) const
{
    return m_listener->origin() + key;
}

void Server::route(const QString& key, Handler handler, Access access)
{
    const auto guard = lock();
    m_routes.insert(key, {std::move(handler), access});
}

std::unique_lock<std::recursive_mutex> Server::lock() const
{
    return std::unique_lock(m_mutex);
}

QList<Request> Server::requests(const QString& key) const
{
    const auto guard = lock();
    QList<Request> found;
    for (const Request& request : m_requests) {
        if (key.isEmpty() || request.key == key)
            found << request;
    }
    return found;
}

void Server::script(const QString& key, const Reply& reply, int times)
{
    const auto guard = lock();
    m_scripts[key].enqueue({reply, times});
}

void Server::release(int count)
{
    m_listener->release(count);
}

void Server::reset()
{
    const auto guard = lock();
    m_requests.clear();
    m_scripts.clear();
    release();
}

void Server::setHold(std::chrono::milliseconds time)
{
    const auto guard = lock();
    m_hold = time;
}

Reply Server::answer(const Request& request)
{
    Reply reply = replyFor(request);
    reply.delay += m_hold;
    return reply;
}

Reply Server::replyFor(const Request& request)
{
    m_requests << request;
    if (m_requests.size() > maxLoggedRequests)
        m_requests.removeFirst();

    std::optional<Reply> scripted = takeScripted(request.key);
    if (!scripted)
        return serve(request);
    if (scripted->isUsual) {
        const Reply usual = serve(request);
        scripted->status = usual.status;
        scripted->body = usual.body;
        scripted->headers = usual.headers + scripted->headers;
    }
    return *scripted;
}

Reply Server::serve(const Request& request) const
{
    const auto route = m_routes.constFind(request.key);
    if (route == m_routes.cend())
        return Reply(Status::NotFound);
    if (route->access == Access::SignedIn && request.authId().isEmpty())
        return Reply(Status::LoginExpired);
    return route->handler(request);
}

std::optional<Reply> Server::takeScripted(const QString& key)
{
    const auto scripts = m_scripts.find(key);
    if (scripts == m_scripts.end() || scripts->isEmpty())
        return std::nullopt;
    return --scripts->head().times > 0 ? scripts->head().reply : scripts->dequeue().reply;
}

} // namespace standin
