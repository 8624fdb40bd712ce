// The client of the organisation directory: the members of a unit, the branch that holds someone, a text search.
#pragma once

#include "api/OrgParsers.h"
#include "http/FormClient.h"

/// Serves one call and then deletes itself. A call ends in one of its signals, unless the login has expired.
class HttpOrgFun : public FormClient
{
    Q_OBJECT

public:
    explicit HttpOrgFun(QObject* parent = nullptr);

    /// The company code only comes back with the result.
    void searchOrg(const QString& orgId, const QString& companyCode);
    /// isOrg: the id names a unit, not a person.
    void locateOrg(const QString& id, bool isOrg);
    /// containOrg 1 also finds units.
    void fuzzySearchOrg(const QString& searchText, const int& containOrg, const int& pageNo, const int& pageSize);

signals:
    void signal_searchOrgElements(const OrgElementList& orgElementList, const QString& strCompanyCode);
    /// "nStatusCode" is the service's 401 or 403, the last failed status, or 0 after time-outs.
    void searchOrgFail(const QString& strSearchOrgElementId, int nStatusCode);
    void signal_locateOrgElements(const OrgElementList& orgElementList, const QString& strFrdJid);
    void signal_locateOrgFail(const QString& strFrdJid);
    /// The service answered 204, 401 or 403.
    void signal_noLocate(int nStatusCode);
    void signal_searchFinished(const SearchResponseData& searchResData, int iOrgCount,
                               const OrgElementList& orgElementList, const QString& strSearchText = QString());
    void signal_fuzzySearchFail(const QString& strSearchText);

private slots:
    void slot_searchOrg(const FormReply& formReply);
    void slot_locateOrg(const FormReply& formReply);
    void slot_fuzzySearchOrg(const FormReply& formReply);

private:
    void logFailedSend(const FormReply& reply) override;

    QString m_orgId;
    QString m_companyCode;
    QString m_locateId;
    QString m_searchText;
};
