// Everything in which one client's form calls differ from another's.
#pragma once

#include "http/FormReply.h"

#include <any>
#include <chrono>
#include <functional>

/// The defaults are one send without a timer of its own, accepted with status 200.
struct CallPolicy
{
    using Preparation = std::function<std::any(const FormReply&)>;

    static constexpr char plainForm[] = "application/x-www-form-urlencoded";
    static constexpr char utf8Form[] = "application/x-www-form-urlencoded; charset=UTF-8";

    static bool hasStatusOk(const FormReply& reply) { return reply.status == HttpStatus::Ok; }
    /// Qt reports every status from 400 on as an error too.
    static bool hasNoError(const FormReply& reply) { return reply.error == QNetworkReply::NoError; }

    QByteArray contentType = plainForm;
    /// Further request headers, such as "User-Agent".
    QList<QNetworkReply::RawHeaderPair> headers = {};
    /// Takes part in the limit on running requests.
    bool queued = false;
    /// Hands a redirect to a signed storage address to the reader instead of following it.
    bool stopsAtStorage = false;
    bool monitored = true;

    /// Decides FormReply::ok for a reply that arrived whole.
    bool (*accepts)(const FormReply&) = hasStatusOk;
    /// Status 302 asks the login holder for a refresh before the reply is judged.
    bool refreshesLogin = false;
    /// Status 480 tells the login holder and ends the call without its reader. Otherwise it is a plain failure.
    bool endsOnExpiredLogin = true;

    /// The call's own timer for each send, beside the transport's; zero for none.
    std::chrono::milliseconds timeout = {};
    /// The first send and its repeats. Failures and time-outs count together.
    int maxSends = 1;
    /// Statuses that are an answer, if not a welcome one, and are never repeated.
    QList<int> finalStatuses = {};
    bool repeatsAfterTimeout = true;
    /// The call's own timer ends the send. Otherwise it only has the time-out recorded, and the reply decides.
    bool timeoutEndsSend = true;
    /// When not zero, a failed reply waits this long and then counts as a time-out.
    std::chrono::milliseconds repeatDelay = {};

    /// Reads an accepted body of FormCall::largeBody bytes or more into FormReply::prepared, off the GUI thread,
    /// before the reader runs. It may touch nothing but the reply: the call can be gone before it returns.
    Preparation prepares = {};
};
