// Moves one file between the disk and the file service, reports the outcome once and deletes itself.
#pragma once

#include "data/HttpRequestInfo.h"
#include "data/HttpResponseData.h"

#include <QObject>

/// Create it, connect, call httpRequest() and keep no plain pointer to it. An expired login ends it without a
/// result, and so does cancelling anything but a running upload.
class CHttpFunNew : public QObject
{
    Q_OBJECT

public:
    explicit CHttpFunNew(QObject* parent = nullptr);
    ~CHttpFunNew() override;

    /// A descriptor that lacks a required value fails before this returns.
    void httpRequest(const HttpRequestInfo& request);
    void cancel();

public slots:
    /// Cancels when the id is this transfer's.
    void slot_CancelFileTransfer(const QString& strID);

signals:
    /// The error text is empty on success.
    void signal_httpRequestFinished(const HttpResponseData& data);
    void signal_httpProgress(const QString& id, qlonglong done, qlonglong total);
};
