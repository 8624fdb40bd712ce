// Holds the three login values that requests carry as cookies. The host creates it.
#pragma once

#include <QObject>

class CPassportLoginServer : public QObject
{
    Q_OBJECT

public:
    explicit CPassportLoginServer(QObject* parent = nullptr);

    QString getAuthID() const { return m_authId; } ///< The cookie "imAuthId".
    QString getTGC() const { return m_tgc; }       ///< The cookie "IMTGC".
    QString getIdsR() const { return m_idsR; }     ///< The cookie "im_ids_r_me".

    // A value can be replaced but never cleared: an empty one is ignored.
    void setAuthID(const QString& authId);
    void setTGC(const QString& tgc);
    void setIdsR(const QString& idsR);

    // Signing in again is the host's business, so a reply's 302 and 480 are only logged.
    void ManualRefreshAuthID();
    void UserOverdue();

    /// Tells the host that a reply carried the expired-login header.
    void notifyUserOverdue();

signals:
    void signal_RemCookieChanged(const QString& strNewCookie);
    void signal_UserOverdue();

private:
    QString m_tgc;
    QString m_idsR;
    QString m_authId;
};
