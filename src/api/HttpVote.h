// The client of the vote service.
#pragma once

#include "data/VoteInfoData.h"
#include "data/VoteOptionSelectInfo.h"
#include "http/FormClient.h"

class VoteCreateData;

/// Serves one call, emits its result unless the login has expired, and then deletes itself.
class HttpVote : public FormClient
{
    Q_OBJECT

public:
    /// The answers of getVoteStatus(). A record's vote status is Deleted too when the service no longer has the vote.
    enum Status { NoAnswer = -1, Shareable = 1, NotShareable = 2, Deleted = 3 };

    explicit HttpVote(QObject* parent = nullptr);

    void getVoteList(int pageNo, int pageSize, int type);
    void getVoteInfo(const QString& voteId);
    void createVote(const VoteCreateData& vote);
    void removeVote(const QString& voteId);
    /// Casts the user's vote.
    void sendVoteResult(const QString& voteId, const QStringList& optionIds);
    /// Asks whether a vote may still be shared.
    void getVoteStatus(const QString& voteId);
    /// Lists the users who chose an option.
    void getVoteUser(const QString& voteId, const QString& optionId);

signals:
    void signal_getVoteListFinished(bool bSucced, int nType, int nPageNumber, int nPageSize, int nTotalCount,
                                    const QList<VoteInfoData>& voteDataList);
    void signal_getVoteInfoFinished(bool bSucced, const QString& strVoteId, const VoteInfoData& voteInfo);
    void signal_createVoteFinished(bool bSucced, const QString& strVoteId);
    void signal_removeVoteFinished(bool bSucced, const QString& strVoteId);
    void signal_sendVoteResultFinished(bool bSucced, const QString& strVoteId, const VoteInfoData& voteInfo);
    /// "nCode" is a Status.
    void signal_getVoteStatusFinished(int nCode, const QString& strVoteId);
    /// "nCode" is 1 when the vote was deleted.
    void signal_getVoteUserFinished(bool bSucced, const QList<VoteOptionSelectInfo>& list, int nCode = 0);

private slots:
    void slot_VoteTimeOut();

private slots:
    void slot_getVoteListFinished(const FormReply& formReply);
    void slot_getVoteInfoFinished(const FormReply& formReply);
    void slot_createVoteFinished(const FormReply& formReply);
    void slot_removeVoteFinished(const FormReply& formReply);
    void slot_sendVoteResultFinished(const FormReply& formReply);
    void slot_getVoteStatusFinished(const FormReply& formReply);
    void slot_getVoteUserFinished(const FormReply& formReply);

private:
    int m_pageNumber = 0;
    int m_pageSize = 0;
    int m_listType = 0;
    QString m_voteId;
};
