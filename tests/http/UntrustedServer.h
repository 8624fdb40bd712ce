// Speaks TLS on loopback with a self-signed certificate, and would answer 200 to a client that accepted it.
#pragma once

#include <QDir>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>

// Has the openssl tool write a key and certificate, then listens; each connection gets a socket
// that loads both files before it starts the server's side of the handshake.
class UntrustedServer : public QTcpServer
{
public:
    UntrustedServer()
    {
        QProcess openssl;
        // Without a passphrase on the key (-nodes), setPrivateKey can read it from its path alone.
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                                  m_keyPath, "-out", m_certificatePath});
        // Given no port, listen takes a free one, which url() then reports.
        if (!openssl.waitForFinished() || openssl.exitCode() != 0 || !listen(QHostAddress::LocalHost))
            qFatal("No TLS server");
    }

    QString url() const { return QStringLiteral("https://127.0.0.1:%1/").arg(serverPort()); }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setPrivateKey(m_keyPath);
        socket->setLocalCertificate(m_certificatePath);
        // Signals decrypted data only, so a client that refuses the certificate never gets the
        // reply.
        connect(socket, &QSslSocket::readyRead,
                [socket] { socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"); });
        socket->startServerEncryption();
    }

private:
    const QString m_keyPath = QDir::home().filePath("untrusted.key");
    const QString m_certificatePath = QDir::home().filePath("untrusted.crt");
};
