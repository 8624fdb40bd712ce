// The HTTP server that all stand-in services share: routing by URL-table key, a request log and scripted replies.
#pragma once

#include "services/Reply.h"
#include "services/Request.h"

#include <QHash>
#include <QQueue>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

namespace standin {

class Listener;

/// The path of an endpoint is its key in the URL table. Handlers run on the server's threads, one at a time, under
/// the lock that lock() gives; a service needs no lock of its own.
class Server
{
public:
    using Handler = std::function<Reply(const Request&)>;
    enum class Access { SignedIn, Anyone };

    static constexpr int always = std::numeric_limits<int>::max();

    Server();
    ~Server();

    /// Listens on the loopback interface; port 0 takes a free one.
    bool start(int port = 0);
    void stop();
    /// The address of an endpoint.
    QString url(const QString& key) const;

    /// Access::SignedIn answers 480 to a request without the login cookie.
    void route(const QString& key, Handler handler, Access access = Access::SignedIn);

    template <typename Service, typename Method>
    void route(const QString& key, Service* service, Method method, Access access = Access::SignedIn)
    {
        route(key, std::bind_front(method, service), access);
    }

    /// Hold it while touching a service's state from outside a handler.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const;

    /// The latest requests for a key in the order they arrived, or those for all keys.
    QList<Request> requests(const QString& key = {}) const;
    /// Gives this reply to the next requests for the key, after those scripted earlier. The key needs no route.
    void script(const QString& key, const Reply& reply, int times = 1);
    /// Lets held or stalled replies go on, the oldest first.
    void release(int count = always);
    /// Forgets the requests and the scripts and releases all replies. The services keep their state.
    void reset();
    /// Holds every later reply this long before it goes, as a distant network would; zero answers at once.
    void setHold(std::chrono::milliseconds time);

private:
    struct Route
    {
        Handler handler;
        Access access = Access::SignedIn;
    };
    struct Script
    {
        Reply reply;
        int times;
    };

    Reply answer(const Request& request);
    Reply replyFor(const Request& request);
    Reply serve(const Request& request) const;
    std::optional<Reply> takeScripted(const QString& key);

    mutable std::recursive_mutex m_mutex;
    QHash<QString, Route> m_routes;
    QHash<QString, QQueue<Script>> m_scripts;
    QList<Request> m_requests;
    std::chrono::milliseconds m_hold{};
    std::unique_ptr<Listener> m_listener;
};

} // namespace standin
