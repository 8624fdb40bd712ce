#include "api/HttpOrgFun.h"

#include "api/DirectoryReply.h"
#include "api/DirectoryTypes.h"
#include "common/CUrlInfo.h"
#include "common/log/Log.h"

using namespace std::chrono_literals;

namespace {

CallPolicy orgPolicy()
{
    return {.headers = pcClientAgent, .refreshesLogin = true, .timeout = 10s, .maxSends = 3};
}

/// The directory's replies carry no result code; one that does and refuses counts as unreadable.
ServiceReply openReply(const FormReply& formReply)
{
    return ServiceReply(formReply, ServiceReply::MissingCode::IsSuccess);
}

/// The answers that say there is nothing to locate, or nothing that the user may see.
const QList<int> noLocation{HttpStatus::NoContent, HttpStatus::Unauthorized, HttpStatus::Forbidden};

} // namespace

HttpOrgFun::HttpOrgFun(QObject* parent)
    : FormClient(orgPolicy(), parent)
{
    registerDirectoryTypes();
}

void HttpOrgFun::searchOrg(const QString& orgId, const QString& companyCode)
{
    m_orgId = orgId;
    m_companyCode = companyCode;
    policy().finalStatuses = {HttpStatus::Unauthorized, HttpStatus::Forbidden};
    post(CUrlInfo::getSearchOrgUrl(), Form().text("orgId", orgId), &HttpOrgFun::slot_searchOrg);
}

void HttpOrgFun::slot_searchOrg(const FormReply& formReply)
{
    const auto [ok, list] = openReply(formReply).read(resolveJsonGetOrg);
    if (ok)
        emit signal_searchOrgElements(list, m_companyCode);
    else
        emit searchOrgFail(m_orgId, formReply.status);
}

void HttpOrgFun::locateOrg(const QString& id, bool isOrg)
{
    m_locateId = id;
    policy().finalStatuses = noLocation;
    post(CUrlInfo::getLocateOrgUrl(), Form().text("empId", id).id("type", isOrg ? "ORG" : "EMP"),
         &HttpOrgFun::slot_locateOrg);
}

void HttpOrgFun::slot_locateOrg(const FormReply& formReply)
{
    const auto [ok, list] = openReply(formReply).read(resolveJsonGetLocateOrg);
    if (ok)
        emit signal_locateOrgElements(list, m_locateId);
    else if (noLocation.contains(formReply.status))
        emit signal_noLocate(formReply.status);
    else
        emit signal_locateOrgFail(m_locateId);
}

void HttpOrgFun::fuzzySearchOrg(const QString& searchText, const int& containOrg, const int& pageNo,
                                const int& pageSize)
{
    m_searchText = searchText;
    const Form form = Form()
                          .text("searchText", searchText)
                          .flag("containOrg", containOrg == 1)
                          .number("pageNo", pageNo)
                          .number("pageSize", pageSize);
    post(CUrlInfo::getFuzzySearchOrgUrl(), form, &HttpOrgFun::slot_fuzzySearchOrg);
}

void HttpOrgFun::slot_fuzzySearchOrg(const FormReply& formReply)
{
    const auto [ok, result] = openReply(formReply).read(resolveJsonGetFuzzyRult);
    if (ok) {
        emit signal_searchFinished(result.people, result.count, result.units, m_searchText);
        return;
    }
    if (formReply.ok)
        logError("was error,json format error. result=" + formReply.text());
    emit signal_fuzzySearchFail(m_searchText);
}

void HttpOrgFun::logFailedSend(const FormReply& reply)
{
    if (reply.timedOut)
        logWarning("time out");
    else if (!policy().finalStatuses.contains(reply.status))
        logError("http error,errorCode=" + QString::number(reply.status));
}

#include "moc_HttpOrgFun.cpp"
