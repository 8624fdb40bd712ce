#include "http/FormClient.h"

FormClient::FormClient(CallPolicy policy, QObject* parent)
    : QObject(parent)
    , m_policy(std::move(policy))
{
}

FormCall* FormClient::post(const QString& url, const Form& form, FormCall::Reader reader)
{
    auto* call = new FormCall(m_policy, std::move(reader), this);
    connect(call, &FormCall::sendFailed, this, &FormClient::logFailedSend);
    connect(call, &FormCall::ended, this, &QObject::deleteLater);
    call->post(url, form);
    return call;
}

void FormClient::logFailedSend(const FormReply&) {}

#include "moc_FormClient.cpp"
