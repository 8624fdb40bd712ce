/*
 * Carries a feed operation from its form to its result slot. The trait given to post() shapes the
 * policy of the call and, later, how dispatch() sorts the reply: a missing authority or a block
 * ends in a signal of its own, and the rest reaches the slot. The object deletes itself when its
 * current call ends.
 */
#include "api/HttpDynamicFun.h"

#include "api/ServiceReply.h"
#include "http/FormCall.h"

HttpDynamicFun::HttpDynamicFun(QObject* parent)
    : FeedSignals(parent)
{
}

void HttpDynamicFun::post(const QString& url, const Form& form, int nSendReqType, ReplySlot slot, Trait trait,
                          CallPolicy::Preparation prepares)
{
    m_sendReqType = nSendReqType;

    CallPolicy policy{.monitored = trait != Unmonitored, .refreshesLogin = true, .prepares = std::move(prepares)};
    if (trait == NamesClientType)
        policy.headers = {{"clientType", "WINDOWS"}};

    resetSession(policy, std::bind_front(&HttpDynamicFun::dispatch, this, slot, trait));
    m_session->post(url, form);
}

void HttpDynamicFun::resetSession(const CallPolicy& policy, FormCall::Reader reader)
{
    // One call at a time: an earlier one is given up without its result, and without ending the object.
    if (m_session) {
        // Must precede cancel(): an "ended" from the old call would otherwise delete this object
        // under the new one.
        disconnect(m_session, nullptr, this, nullptr);
        m_session->cancel();
    }
    m_session = new FormCall(policy, std::move(reader), this);
    connect(m_session, &FormCall::ended, this, &QObject::deleteLater);
}

void HttpDynamicFun::dispatch(ReplySlot slot, Trait trait, FormReply& formReply)
{
    if (formReply.status == HttpStatus::NoAuthority) {
        emit signal_UserAuthorityError(QString::number(formReply.status));
        return;
    }

    const ServiceReply reply = ServiceReply::of(formReply, ServiceReply::MissingCode::IsUnreadable);
    // A reply without a refusal falls back to Success, so an unreadable one is not noted here and
    // still reaches its slot, which reports the failure.
    const int refusal = reply.refusalOr(FeedCode::Success);
    if (trait == Blockable && refusal == FeedCode::Blocked) {
        emit signal_inblack(m_sendReqType);
        return;
    }

    const bool isWelcome = refusal == FeedCode::Success || (trait == Deleting && refusal == FeedCode::PostDeleted);
    if (!isWelcome && trait != RefusalsUnrecorded)
        formReply.noteRefusal(refusal);
    (this->*slot)(reply);
}

#include "moc_HttpDynamicFun.cpp"
