#include "api/HttpProfileFun.h"

#include "api/AvatarRequest.h"
#include "api/DirectoryReply.h"
#include "api/DirectoryTypes.h"
#include "common/CUrlInfo.h"
#include "common/CommonFun.h"
#include "common/log/Log.h"
#include "http/HttpFunNew.h"

using namespace std::chrono_literals;

namespace {

CallPolicy profilePolicy()
{
    return {.refreshesLogin = true, .timeout = 10s, .maxSends = 4};
}

/// The parsers log their refusals, except those of the card calls.
ServiceReply openReply(FormReply& formReply, bool logsRefusal = true)
{
    ServiceReply reply = openNotingRefusal(formReply);
    if (logsRefusal && reply.code() && !reply.succeeded())
        logError("was error,errorCode=" + QString::number(*reply.code()) + " result=" + formReply.text());
    return reply;
}

} // namespace

HttpProfileFun::HttpProfileFun(QObject* parent)
    : FormClient(profilePolicy(), parent)
{
    registerDirectoryTypes();
}

void HttpProfileFun::getVcardInfo(const VcardRequestData& data)
{
    m_cardRequest = data;
    policy().queued = true;
    post(CUrlInfo::getVcardLoadUrl(),
         Form().text("userId", data.getUserId()).number("fullVersion", data.getFullVersion()),
         &HttpProfileFun::slot_getVcardFinished);
}

void HttpProfileFun::slot_getVcardFinished(FormReply& formReply)
{
    const auto [ok, card] = openReply(formReply, false).readData(resolveJsonVcard, ServiceReply::MissingData::IsEmpty);
    if (ok && card)
        emit signal_getVcardInfo(*card);
    else if (ok)
        emit signal_getVcardInfoSuccess(m_cardRequest.getUserId());
    else
        emit signal_getVcardInfoFail(m_cardRequest.getUserId());
}

void HttpProfileFun::updateVcard(const QString& vCardJson)
{
    post(CUrlInfo::getVcardUpdateUrl(), Form().text("vCardJson", vCardJson), &HttpProfileFun::slot_updateVcardFinished);
}

void HttpProfileFun::slot_updateVcardFinished(FormReply& formReply)
{
    if (openReply(formReply, false).succeeded())
        emit signal_updateVcard();
    else
        emit signal_updateVcardFail();
}

void HttpProfileFun::getUserLabels(const QString& user, const QString& confirm)
{
    m_user = user;
    m_confirm = confirm;
    // The service knows others by their id alone.
    const QString sent = user == CommonFun::selfUserId() ? user : CommonFun::jidNode(user);
    post(CUrlInfo::getTagsLoadUrl(), Form().text("userId", sent).text("confirm", confirm),
         &HttpProfileFun::slot_getUserLabelsFinished);
}

void HttpProfileFun::slot_getUserLabelsFinished(FormReply& formReply)
{
    const auto [ok, labels] = openReply(formReply).read(resolveJsonUserLabels);
    if (!ok)
        emit signal_getUserLabelsFail();
    else if (m_confirm == "1")
        emit signal_getConfirmLabels(m_user, labels.labels);
    else
        emit signal_getUnconfirmLabels(labels.idsBySource, labels.labels);
}

void HttpProfileFun::addUserLabels(const QString& labelFlag, const QString& label, const QString& userId,
                                   const QString& friendOrSource)
{
    m_user = userId;
    Form form;
    if (labelFlag == "0")
        form.text("labelflag", labelFlag).text("label", label).text("friendjid", friendOrSource);
    else if (labelFlag == "1")
        form.text("userId", userId).text("labelForm", friendOrSource).text("label", label).id("confirm", "1");
    post(CUrlInfo::getTagsUpdateUrl(), form, &HttpProfileFun::slot_addUserLabelsFinished);
}

void HttpProfileFun::slot_addUserLabelsFinished(FormReply& formReply)
{
    const auto [ok, label] =
        openReply(formReply).read([this](const JsonNode& root) { return resolveJsonAddedLabel(root, m_user); });
    if (ok)
        emit signal_addUserLabels(label);
    else
        emit signal_addUserLabelsFail();
}

void HttpProfileFun::deleteLabel(const QString& labelId, const QString& userId)
{
    post(CUrlInfo::getTagsDeleteUrl(), labelForm(labelId, userId), &HttpProfileFun::slot_deleteLabelFinished);
}

void HttpProfileFun::slot_deleteLabelFinished(FormReply& formReply)
{
    emitLabelChange(formReply, &HttpProfileFun::signal_deleteLabel, &HttpProfileFun::signal_deleteLabelFail);
}

void HttpProfileFun::confirmLabel(const QString& labelId, const QString& userId)
{
    post(CUrlInfo::getTagsConfirmUrl(), labelForm(labelId, userId), &HttpProfileFun::slot_confirmLabelFinished);
}

void HttpProfileFun::slot_confirmLabelFinished(FormReply& formReply)
{
    emitLabelChange(formReply, &HttpProfileFun::signal_confirmLabel, &HttpProfileFun::signal_confirmLabelFail);
}

Form HttpProfileFun::labelForm(const QString& labelId, const QString& userId)
{
    return Form().text("userId", userId).text("labelId", labelId);
}

void HttpProfileFun::emitLabelChange(FormReply& formReply, Outcome succeeded, Outcome failed)
{
    emit(this->*(openReply(formReply).succeeded() ? succeeded : failed))();
}

void HttpProfileFun::getEmails(const QString& ids, bool byRoom)
{
    policy().refreshesLogin = false;
    post(CUrlInfo::getVcardEmailUrl(), Form().text(byRoom ? "roomId" : "userIds", ids),
         &HttpProfileFun::slot_getEmailsFinished);
}

void HttpProfileFun::slot_getEmailsFinished(FormReply& formReply)
{
    const auto [ok, emails] = openReply(formReply).read([](const JsonNode& root) { return root["data"].toText(); });
    emit signal_getEmailResult(ok ? emails : QString());
}

void HttpProfileFun::downloadAvatar(const QString& ownerId, const QString& photoName, const QString& targetPath,
                                    int tag)
{
    auto* transfer = new CHttpFunNew;
    connect(transfer, &CHttpFunNew::signal_httpRequestFinished, this, [this](const HttpResponseData& data) {
        emit signal_downloadAvatarFinished(data);
        deleteLater();
    });
    transfer->httpRequest(avatarRequest(ownerId, photoName, targetPath, tag));
}

void HttpProfileFun::logFailedSend(const FormReply& reply)
{
    if (reply.timedOut)
        logWarning("time out.m_count=" + QString::number(reply.attempt));
    else
        logError("http error,errorCode=" + QString::number(reply.status) + " result=" + reply.errorString);
}

#include "moc_HttpProfileFun.cpp"
