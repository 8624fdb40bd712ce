// The base of the API clients: an object that makes one form call and then deletes itself.
#pragma once

#include "http/FormCall.h"

#include <utility>

class FormClient : public QObject
{
    Q_OBJECT

protected:
    FormClient(CallPolicy policy, QObject* parent);

    /// The policy of the call that is yet to be posted, for an operation that differs from its client's rule.
    CallPolicy& policy() { return m_policy; }

    /// The reader gets the outcome, good or bad, once. After an expired login it does not run.
    FormCall* post(const QString& url, const Form& form, FormCall::Reader reader);

    /// The same with a member function that takes a FormReply& or a const FormReply&.
    template <typename Client, typename Reply>
    FormCall* post(const QString& url, const Form& form, void (Client::*reader)(Reply&))
    {
        return post(url, form, std::bind_front(reader, static_cast<Client*>(this)));
    }

    /// Runs for every send that failed or timed out, the last one included.
    virtual void logFailedSend(const FormReply& reply);

private:
    CallPolicy m_policy;
};
