// Moves one file between the disk and the file service, reports the outcome once and deletes itself.
#pragma once

#include "data/HttpRequestInfo.h"
#include "data/HttpResponseData.h"
#include "http/MonitorLog/MonitorCustomRecord.h"

#include <QObject>
#include <QPointer>

#include <memory>

class DownloadFile;
class Form;
class FormCall;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class QUrl;
struct CallPolicy;
struct FormReply;

/// Create it, connect, call httpRequest() and keep no plain pointer to it. An expired login ends it without a
/// result, and so does cancelling it before its upload or during its download. Once the upload runs, a cancel
/// still gives the one result: the upload and the object-id query end with their failure, and the calls that
/// record the file elsewhere finish first.
class CHttpFunNew : public QObject
{
    Q_OBJECT

public:
    explicit CHttpFunNew(QObject* parent = nullptr);
    ~CHttpFunNew() override;

    /// A descriptor that lacks a required value fails before this returns.
    void httpRequest(const HttpRequestInfo& request);
    void cancel();

    /// How long the file service keeps an upload of this kind: "temporary" or "permanent".
    static QString fileTypeOf(int requestType);

public slots:
    /// Cancels when the id is this transfer's.
    void slot_CancelFileTransfer(const QString& strID);

signals:
    /// The error text is empty on success.
    void signal_httpRequestFinished(const HttpResponseData& data);
    void signal_httpProgress(const QString& id, qlonglong done, qlonglong total);

private slots:
    // In the order of a transfer: the form request, the upload or download, the calls that follow an upload.
    void slot_sendFileDownloadSecondRequest(FormReply& reply);
    void slot_sendSecondRequest(FormReply& reply);
    void slot_httpProgress(qlonglong done, qlonglong total);
    void slot_uploadFinished();
    void slot_brimoCallbackFinished(FormReply& reply);
    void slot_readyRead();
    void slot_downloadFinished();
    void slot_QueryObjectID(FormReply& reply);
    void slot_ShareMucFileFinish(FormReply& reply);
    void slot_SaveToCloudFinish(FormReply& reply);
    // The time-outs.
    void slot_FirstReplyDisconnect();
    void slot_SecondReplyDisconnect();
    void slot_QueryObjectIDDisconnect();
    void slot_ShareMucFileDisconnect();

private:
    using ReplySlot = void (CHttpFunNew::*)(FormReply&);
    using TimeoutSlot = void (CHttpFunNew::*)();

    // The form request, and what all stages share.
    void call(const QString& url, const Form& form, const CallPolicy& policy, ReplySlot slot,
              TimeoutSlot timeoutSlot = nullptr);
    void startSecondStage(const HttpResponseData& answer, const FormReply& reply);
    void failWithServiceMessage(const FormReply& reply, HttpResponseData result = {});
    void failWithoutAddress();
    QNetworkAccessManager* networkManager();
    void startTransfer(QNetworkReply* reply);
    QNetworkReply* endTransfer();
    void fail(const QString& errorText, const QString& statusText = {}, HttpResponseData result = {});
    void report(HttpResponseData result);

    // Uploads.
    void httpUpload(const HttpResponseData& answer);
    void readBrimoUpload(const QString& body);
    void postBrimoCallback();
    void finishUpload();
    void reportUpload(const QString& fileId, const QString& sizeText, HttpResponseData result = {});
    void failUpload(const QString& errorText);
    void failWithoutObjectId(const QString& body);

    // The calls that follow an upload.
    void queryObjectID();
    void ShareMucFile();
    void saveToCloud();

    // Downloads.
    void httpDownload(const QUrl& address);
    bool openDownloadFile();
    void checkRangeAnswer();
    void writeDownloadData(const QByteArray& data);
    void reportDownload(const QString& finalPath);
    void retryOrFail(const QString& errorText, int status);

    HttpRequestInfo m_request;
    QPointer<QNetworkAccessManager> m_networkManager;
    QPointer<FormCall> m_call;
    QPointer<QNetworkReply> m_transferReply;
    QTimer* const m_transferTimer; ///< Runs out when a transfer stops moving bytes.
    MonitorCustomRecord m_customRecord;
    bool m_cancelled = false;
    /// What a cancel does to the call that follows the upload, if one runs.
    enum class FollowUp { None, EndsWithItsFailure, Finishes };
    FollowUp m_followUp = FollowUp::None;

    bool m_isBrimo = false;
    QString m_requestId;
    QString m_storageObjectId;

    std::unique_ptr<DownloadFile> m_downloadFile;
    QString m_localResultPath;
    int m_attempt = 1;
};
