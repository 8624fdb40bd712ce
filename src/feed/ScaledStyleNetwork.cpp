/*
 * Answers requests for local style sheets with a copy scaled to the screen's DPI and leaves all
 * others to QNetworkAccessManager. createRequest reads and scales the whole sheet at once;
 * StyleReply then serves it from memory.
 */
#include "feed/ScaledStyleNetwork.h"

#include "common/Dpi.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTimer>

namespace {

/// A reply whose body is already in memory; it finishes as soon as the event loop runs.
class StyleReply : public QNetworkReply
{
public:
    StyleReply(const QNetworkRequest& request, QByteArray body, QObject* parent)
        : QNetworkReply(parent)
        , m_body(std::move(body))
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/css; charset=utf-8"));
        // The length of the scaled body, which can differ from the file's.
        setHeader(QNetworkRequest::ContentLengthHeader, m_body.size());
        open(ReadOnly | Unbuffered);
        // The caller receives the reply only after the constructor returns, so signals sent from
        // here directly would reach nobody. With this as context, deleting the reply cancels the
        // call.
        QTimer::singleShot(0, this, [this] {
            emit metaDataChanged();
            emit readyRead();
            setFinished(true);
            emit finished();
        });
    }

    void abort() override { close(); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QNetworkReply::bytesAvailable(); }

protected:
    // A body of 10 bytes read 8 at a time gives 8, then 2, then -1 for the end; 0 is returned only
    // when nothing was asked for.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, qint64(m_body.size()) - m_read);
        if (count <= 0)
            return m_read < m_body.size() ? 0 : -1;
        memcpy(data, m_body.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

bool isLocalStyleSheet(const QUrl& url)
{
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix().compare("css", Qt::CaseInsensitive) == 0;
}

} // namespace

QNetworkReply* ScaledStyleNetwork::createRequest(Operation operation, const QNetworkRequest& request,
                                                 QIODevice* outgoingData)
{
    if (operation == GetOperation && isLocalStyleSheet(request.url())) {
        QFile file(request.url().toLocalFile());
        // A file that cannot be read gets the engine's usual answer for it.
        if (file.open(QIODevice::ReadOnly)) {
            // Read and written as UTF-8, to agree with the charset that StyleReply declares.
            const QString sheet = dpiScaleStyleSheet(QString::fromUtf8(file.readAll()));
            return new StyleReply(request, sheet.toUtf8(), this);
        }
    }
    return QNetworkAccessManager::createRequest(operation, request, outgoingData);
}
