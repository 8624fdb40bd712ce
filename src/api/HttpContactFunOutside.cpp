/*
 * Sends the calls about outside friends and turns each reply into one signal. An operation first
 * installs the shared policy, then keeps in members what its signal has to echo, and last posts
 * its form together with the slot for the reply. The slot opens the reply, reads success or data
 * from it and emits, with failures going out through the same signal as successes. The echoed
 * values live in the object and not in the call, so they must be set before the post.
 */
#include "api/HttpContactFun.h"

#include "api/DirectoryReply.h"
#include "common/CUrlInfo.h"
#include "common/log/Log.h"

using namespace std::chrono_literals;

namespace {

/// A code for "no answer", beside the service's own.
constexpr int noAnswer = -1;

// Statuses up to and including 300 pass, so 302 or 404 is refused. There is no lower bound, which
// leaves it to the network error to reject a low status.
bool isUsable(const FormReply& reply)
{
    return reply.status <= HttpStatus::MultipleChoices && reply.error == QNetworkReply::NoError;
}

/// No status has a meaning of its own, nothing is repeated, and only the reply ends the call.
CallPolicy outsidePolicy()
{
    return {.contentType = CallPolicy::utf8Form,
            .headers = pcClientAgent,
            .accepts = isUsable,
            .endsOnExpiredLogin = false,
            .timeout = 10s,
            .timeoutEndsSend = false};
}

} // namespace

void HttpContactFun::useOutsidePolicy(FunType kind)
{
    m_funType = kind;
    // Assigns the whole policy, so any setting made on it earlier is lost. Operations therefore
    // call this first, before they post.
    policy() = outsidePolicy();
}

void HttpContactFun::noteUnreadable(const FormReply& formReply) const
{
    // Only logs: the signal's outcome comes from the ServiceReply. A reply that is not ok is
    // skipped, as its text need not be JSON.
    if (formReply.ok && !JsonNode::parse(formReply.text()))
        logError("JsonString prase error!");
}

void HttpContactFun::searchOutsideFriend(const QString& searchText)
{
    useOutsidePolicy(SearchOutsideFriend);
    post(CUrlInfo::getSearchOutsideFriendUrl(), Form().text("searchText", searchText),
         &HttpContactFun::slot_searchOutsideFriend);
}

void HttpContactFun::slot_searchOutsideFriend(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply);
    noteUnreadable(formReply);
    // Empty data becomes nullopt, so a reply that is ok but finds nobody emits a default
    // SearchOutsideFriendData with false. The result is dereferenced only when both tests hold.
    const auto [ok, found] = reply.readData([](const JsonNode& data) {
        return data.size() > 0 ? std::optional(resolveJsonOutsideFriend(data)) : std::nullopt;
    });
    // Nobody found is a failure too.
    emit signal_searchOutsideFriend(ok && found ? *found : SearchOutsideFriendData(), ok && found);
}

void HttpContactFun::addOutsideFriend(const QString& friendUserId, const QString& reason)
{
    useOutsidePolicy(AddOutsideFriend);
    m_strUid = friendUserId;
    post(CUrlInfo::getAddOutsideFriendUrl(), Form().text("friendUserId", friendUserId).text("reason", reason),
         &HttpContactFun::slot_addOutsideFriend);
}

void HttpContactFun::slot_addOutsideFriend(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply, ServiceReply::MissingCode::IsSuccess);
    noteUnreadable(formReply);
    // Success reports 0 whatever the reply held. A failure reports the service's code, or -1 if
    // there is none.
    emit signal_addOutsideFriend(m_strUid, reply.succeeded(), reply.succeeded() ? 0 : reply.refusalOr(noAnswer));
}

void HttpContactFun::deleteOutsideFriend(const QString& friendUserId, const QString& opResource)
{
    useOutsidePolicy(DeleteOutsideFriend);
    m_strUid = friendUserId;
    post(CUrlInfo::getDeleteOutsideFriendUrl(),
         Form().text("friendUserId", friendUserId).text("opResource", opResource),
         &HttpContactFun::slot_deleteOutsideFriend);
}

void HttpContactFun::slot_deleteOutsideFriend(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply, ServiceReply::MissingCode::IsSuccess);
    noteUnreadable(formReply);
    emit signal_deleteOutsideFriend(m_strUid, reply.succeeded());
}

void HttpContactFun::getOutsideFriendList(int version)
{
    useOutsidePolicy(GetOutsideFriendList);
    post(CUrlInfo::getOutsideFriendListUrl(), Form().number("version", version),
         &HttpContactFun::slot_getOutsideFriendList);
}

void HttpContactFun::slot_getOutsideFriendList(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply);
    // Missing data counts as an empty list here, not as a failure. Groups and version are emitted
    // in either case, so receivers must look at the flag first.
    const auto [ok, list] = reply.readData(resolveJsonOutsideFriendList, ServiceReply::MissingData::IsEmpty);
    emit signal_getOutsideFriendList(list.groups, list.version, ok);
}

void HttpContactFun::confirmOutsideFriend(const QString& inviteRequestId, int status, const QString& opResource)
{
    useOutsidePolicy(ConfirmOutsideFriend);
    // The signal repeats the status that was asked for, not one read from the reply.
    m_nConfirmStatus = status;
    m_strInviteRequestId = inviteRequestId;
    const Form form =
        Form().text("inviteRequestId", inviteRequestId).number("status", status).text("opResource", opResource);
    post(CUrlInfo::getConfirmOutsideFriendUrl(), form, &HttpContactFun::slot_confirmOutsideFriend);
}

void HttpContactFun::slot_confirmOutsideFriend(FormReply& formReply)
{
    const ServiceReply reply = openNotingRefusal(formReply, ServiceReply::MissingCode::IsSuccess);
    noteUnreadable(formReply);
    emit signal_confirmOutsideFriend(m_strInviteRequestId, m_nConfirmStatus, reply.succeeded(),
                                     reply.succeeded() ? 0 : reply.refusalOr(noAnswer));
}
