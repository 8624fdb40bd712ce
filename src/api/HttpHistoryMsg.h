// The client of the message history that the server keeps for each conversation.
#pragma once

#include "data/SeqRegionData.h"
#include "data/ServerMessageData.h"
#include "http/FormClient.h"

class QNetworkAccessManager;

/// Serves one call and then deletes itself. Only the fetch reports; the deletions just log a failure.
class HttpHistoryMsg : public FormClient
{
    Q_OBJECT

public:
    /// The sessions pick their own network managers; the second argument is not used.
    explicit HttpHistoryMsg(QObject* parent = nullptr, QNetworkAccessManager* = nullptr);

    /// The messages of a session whose numbers fall in the ranges. "fromClass" only comes back with the result.
    void getServerMessage(const QString& sessionId, const QList<SeqRegionData>& seqRegions, const QString& fromClass);
    void deleteMessageBySequence(const QString& sessionId, const QString& startSeq, const QString& endSeq);
    void deleteMessageByTime(const QString& sessionId, const QString& startTime, const QString& endTime);
    void deleteMessageBySequenceList(const QString& sessionId, const QStringList& seqList);

signals:
    void signal_getServerMessageFinished(bool bSucced, const QString& strSessionId, const QString& strFromClass,
                                         const QList<ServerMessageData>& msgDataList);

private slots:
    void slot_getServerMessageFinished(const FormReply& formReply);

private:
    void logFailedSend(const FormReply& reply) override;
    /// A deletion posts once and logs the status of a failed reply after this text.
    void postDeletion(const QString& url, Form form, const char* failureLine);

    QString m_strSessionId;
    QString m_strFromClass;
    bool m_fetching = false;
};
