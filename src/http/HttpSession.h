// The transport of every call to the services: pooled connections, login cookies, redirects and a time-out.
#pragma once

#include <QMap>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkProxy;
class QNetworkReply;
class QSslError;
class QTimer;

class CHttpSession : public QObject
{
    Q_OBJECT

public:
    using RawHeaders = QMap<QByteArray, QByteArray>;

    explicit CHttpSession(QObject* parent = nullptr);
    ~CHttpSession() override;

    /// Sends at once, unless the session is queued and has to wait for a place.
    void post(const QNetworkRequest& request, const QString& body);
    /// Never waits for a place.
    void get(const QNetworkRequest& request);
    /// Never waits for a place. The headers, which may be null, go out only when a redirect repeats the request.
    void postWithRedirectRaw(const QNetworkRequest& request, const QString& body, const RawHeaders* rawHeaders);
    /// A request in flight reports finished() before this returns; one that still waits is never sent.
    void abort();

    /// At most 20 queued sessions run at once; the others wait in the order they came. Set it before post().
    void setQueued(bool queued) { m_queued = queued; }
    bool isQueued() const { return m_queued; }
    /// Values below 1 are ignored.
    void setTimeout(int milliseconds);

    /// The next of the pooled managers, which share one cookie jar.
    static QNetworkAccessManager* networkAccessManager();
    static void setProxy(const QNetworkProxy& proxy);

    virtual bool isRedirectAllowed(const QString& url) const;

signals:
    /// The reply is the receiver's to delete. After a time-out it is not finished, and is no success whatever
    /// status it already has.
    void finished(QNetworkReply* pReply);
    /// Comes in place of finished() when the reply says that the login has expired. The login holder has been told.
    void loginExpired();

private slots:
    void replyFinished();
    void slot_timeout();
    void slot_sslErrors(const QList<QSslError>& listError);

private:
    void store(const QNetworkRequest& request, const QString& body, bool isPost);
    void sendRequest(QNetworkRequest request, const RawHeaders& rawHeaders = {});
    bool followRedirect(int status);
    void finishNotify();
    void releaseReply();
    void startNextCached();

    QPointer<QNetworkReply> m_reply;
    QNetworkRequest m_request;
    RawHeaders m_rawHeaders;
    QString m_body;
    QTimer* const m_timer;
    int m_redirects = 0;
    bool m_isPost = true;
    bool m_queued = false;
};
