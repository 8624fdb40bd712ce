#include "api/HttpVote.h"

#include "api/ServiceReply.h"
#include "api/VoteParsers.h"
#include "common/CUrlInfo.h"
#include "common/log/Log.h"
#include "data/VoteCreateData.h"

using namespace std::chrono_literals;

namespace {

constexpr auto readTimeout = 20s;
constexpr auto votingTimeout = 5s;

// The service's refusals.
constexpr int codeDeleted = 1;
constexpr int codeNotShareable = 2;

constexpr auto badDetailsLine = "HttpVote::resolveVoteInfoJson Error,json解析失败,";

ServiceReply openReply(const FormReply& formReply, const ServiceReply::FailureLog& failureLog = {})
{
    ServiceReply reply(formReply, ServiceReply::MissingCode::IsSuccess);
    reply.logFailure(failureLog);
    return reply;
}

ServiceReply::Result<VoteInfoData> resolveVoteInfoJson(const QString& voteId, const ServiceReply& reply)
{
    auto result = reply.readData(std::bind_front(resolveVoteInfo, voteId), ServiceReply::MissingData::IsEmpty);
    if (reply.code() == codeDeleted) {
        result.value.setVoteId(voteId);
        result.value.setVoteStatus(HttpVote::Deleted);
    }
    return result;
}

HttpVote::Status statusOf(const ServiceReply& reply)
{
    if (reply.succeeded())
        return HttpVote::Shareable;
    if (reply.code() == codeDeleted)
        return HttpVote::Deleted;
    return reply.code() == codeNotShareable ? HttpVote::NotShareable : HttpVote::NoAnswer;
}

} // namespace

HttpVote::HttpVote(QObject* parent)
    : FormClient({}, parent)
{
}

void HttpVote::getVoteList(int pageNo, int pageSize, int type)
{
    m_pageNumber = pageNo;
    m_pageSize = pageSize;
    m_listType = type;
    policy().timeout = readTimeout;
    post(CUrlInfo::getVoteListUrl(), Form().number("pageNo", pageNo).number("pageSize", pageSize).number("type", type),
         &HttpVote::slot_getVoteListFinished);
}

void HttpVote::slot_getVoteListFinished(const FormReply& formReply)
{
    const ServiceReply reply =
        openReply(formReply, {.badStatus = "HttpVote::slot_getVoteListFinished ERROR,投票列表获取失败,statusCode=",
                              .badJson = "HttpVote::resolveVoteListJson Error,json解析失败,",
                              .timeout = "HttpVote::slot_getVoteListTimeOut(),请求投票列表超时."});
    const auto [ok, list] = reply.read(resolveVoteListJson);
    emit signal_getVoteListFinished(ok, m_listType, m_pageNumber, m_pageSize, list.totalCount, list.votes);
}

void HttpVote::getVoteInfo(const QString& voteId)
{
    m_voteId = voteId;
    policy().timeout = readTimeout;
    post(CUrlInfo::getVoteInfoUrl(), Form().id("voteId", voteId), &HttpVote::slot_getVoteInfoFinished);
}

void HttpVote::slot_getVoteInfoFinished(const FormReply& formReply)
{
    const ServiceReply reply =
        openReply(formReply, {.badStatus = "HttpVote::slot_getVoteInfoFinished ERROR,获取投票详情失败,statusCode=",
                              .badJson = badDetailsLine,
                              .timeout = "HttpVote::slot_getVoteInfoFinished ERROR,请求投票详情超时."});
    const auto [ok, vote] = resolveVoteInfoJson(m_voteId, reply);
    emit signal_getVoteInfoFinished(ok, m_voteId, vote);
}

void HttpVote::createVote(const VoteCreateData& vote)
{
    const Form form = Form()
                          .text("voteTitle", vote.getVoteTitle())
                          .number("voteType", vote.getVoteType())
                          .number("endTime", vote.getEndTime())
                          .number("voteResType", vote.getVoteResType())
                          .flag("sharingMode", vote.getSharingMode())
                          .number("voteSubType", vote.getVoteSubType())
                          .flag("anonYmous", vote.getAnonYmous())
                          .text("sub", voteOptionsToJson(vote.getSublist()));
    post(CUrlInfo::getCreateVoteUrl(), form, &HttpVote::slot_createVoteFinished);
}

void HttpVote::slot_createVoteFinished(const FormReply& formReply)
{
    const ServiceReply reply =
        openReply(formReply, {.badStatus = "HttpVote::slot_createVoteFinished ERROR,创建投票失败,statusCode="});
    const auto [ok, voteId] = reply.read([](const JsonNode& root) { return root["voteId"].toText(); });
    emit signal_createVoteFinished(ok, voteId);
}

void HttpVote::removeVote(const QString& voteId)
{
    m_voteId = voteId;
    post(CUrlInfo::getRemoveVoteUrl(), Form().id("voteId", voteId), &HttpVote::slot_removeVoteFinished);
}

void HttpVote::slot_removeVoteFinished(const FormReply& formReply)
{
    const ServiceReply reply =
        openReply(formReply, {.badStatus = "HttpVote::slot_removeVoteFinished ERROR,删除投票失败,statusCode="});
    emit signal_removeVoteFinished(reply.succeeded(), m_voteId);
}

void HttpVote::sendVoteResult(const QString& voteId, const QStringList& optionIds)
{
    m_voteId = voteId;
    policy().timeout = votingTimeout;
    FormCall* call =
        post(CUrlInfo::getSendVoteResultUrl(), Form().id("voteId", voteId).id("optionId", optionIds.join(u',')),
             &HttpVote::slot_sendVoteResultFinished);
    connect(call, &FormCall::timedOut, this, &HttpVote::slot_VoteTimeOut);
}

// The call then fails the vote as any unanswered call, so this only notes why.
void HttpVote::slot_VoteTimeOut()
{
    logInfo("HttpVote::slot_VoteTimeOut(),提交投票超时.");
}

void HttpVote::slot_sendVoteResultFinished(const FormReply& formReply)
{
    const ServiceReply reply =
        openReply(formReply, {.badStatus = "HttpVote::slot_sendVoteResultFinished ERROR,提交投票失败,statusCode=",
                              .badJson = badDetailsLine});
    const auto [ok, vote] = resolveVoteInfoJson(m_voteId, reply);
    emit signal_sendVoteResultFinished(ok, m_voteId, vote);
}

void HttpVote::getVoteStatus(const QString& voteId)
{
    m_voteId = voteId;
    post(CUrlInfo::getQueryVoteStatusUrl(), Form().id("voteId", voteId), &HttpVote::slot_getVoteStatusFinished);
}

void HttpVote::slot_getVoteStatusFinished(const FormReply& formReply)
{
    const ServiceReply reply = openReply(
        formReply, {.badStatus = "HttpVote::slot_getVoteStatusFinished ERROR,获取当前投票有效性状态,http返回码为"});
    emit signal_getVoteStatusFinished(statusOf(reply), m_voteId);
}

void HttpVote::getVoteUser(const QString& voteId, const QString& optionId)
{
    post(CUrlInfo::getQueryVoteUserUrl(), Form().id("voteId", voteId).id("optionId", optionId),
         &HttpVote::slot_getVoteUserFinished);
}

void HttpVote::slot_getVoteUserFinished(const FormReply& formReply)
{
    const ServiceReply reply = openReply(formReply);
    const auto [ok, voters] = reply.read(resolveVoteUserJson);
    emit signal_getVoteUserFinished(ok, voters, reply.code() == codeDeleted ? codeDeleted : 0);
}

#include "moc_HttpVote.cpp"
