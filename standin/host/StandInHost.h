// Plays the messaging client around the plug-in: it owns what the client shares, loads the plug-in, answers
// its requests and sends it the client's messages.
#pragma once

#include "HostCompany.h"
#include "common/log/CLogFile.h"
#include "common/log/CLogThread.h"
#include "data/CUserInfo.h"
#include "data/SysUIData.h"
#include "host/CPassportLoginServer.h"
#include "host/CSelfAccount.h"
#include "host/HostContext.h"
#include "host/HostProtocol.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPluginLoader>
#include <QPointer>
#include <QRect>
#include <QTranslator>

#include <memory>

class HostDialogs;
class PluginInterface;
class QWidget;

/// The plug-in is reached only through its interface and by events.
class StandInHost : public QObject
{
    Q_OBJECT

public:
    enum class Page { Moments, Forum };

    StandInHost();
    ~StandInHost() override;

    /// Signs in the company's user, with its folders under the home folder and the pages in them.
    /// Empty on success, else what went wrong.
    QString start(const QString& appFolder);
    QString loadPlugin(const QString& pluginFile);

    QString appFolder() const { return m_appFolder; }
    QWidget* window() const { return m_window; }
    /// Where the client's messages go.
    QObject* messageProcessor() const { return m_processor; }
    const HostCompany& company() const { return m_company; }
    HostDialogs& dialogs() { return *m_dialogs; }
    /// The input for which the plug-in last opened the emoticon picker.
    QString emoticonInput() const { return m_emoticonInput; }

    void showPage(Page page, const QString& target = {}, int kind = 0, const QByteArray& attachment = {});

    /// Sends a message to the plug-in; the fields follow each other in its payload.
    template <typename... Fields>
    void tell(HostMessage code, const Fields&... fields)
    {
        sendToPlugin(code, writePayload(fields...));
    }
    void sendToPlugin(HostMessage code, const QByteArray& payload);

    bool isOnline() const { return m_online; }
    void setOnline(bool online) { m_online = online; }
    void setUnread(int count, const QString& senderPhoto);
    void applySkin(const SysUIData& skin);
    /// Tells the plug-in of the person's card, or of the head image that the client now has for them.
    void announceFriendInfo(const QString& userId);
    void announceHeadImage(const QString& userId);
    /// As the client's own window manager does, and tells the plug-in.
    void toggleMaximized();
    /// The extra data of a page command: a record's address. The window deletes a vote, which must come from new;
    /// a card or a link stays the client's.
    static QByteArray attachmentOf(const void* record);

signals:
    /// For what the host shows of itself; each line is one thing that happened.
    void noted(const QString& line);
    /// The plug-in asked to close the window.
    void closed();

protected:
    void customEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpProfile(const QString& appFolder);
    QByteArray answer(HostRequest code, const QByteArray& payload);
    QByteArray answerContacts(HostRequest code, const QByteArray& payload);
    QByteArray answerHeadImages(HostRequest code, const QByteArray& payload);
    void actOnWindow(HostRequest code, const QByteArray& payload);
    void actOnPeople(HostRequest code, const QByteArray& payload);
    /// Copies the avatar that the services keep to the path, if it lies in the user's head image folder.
    /// Returns where it is, or empty.
    QString placeHeadImage(const QString& jid, const QString& path);
    /// Places the avatar and tells the plug-in.
    void fetchHeadImage(const QString& jid, const QString& path);
    void noteWindowState();
    /// Fits the window to the screen itself, as the window manager may not.
    void setMaximized(bool maximized);

    QString m_appFolder;
    HostCompany m_company;
    std::unique_ptr<CLogFile> m_logFile;
    CLogThread m_logThread;
    CPassportLoginServer m_login;
    CSelfAccount m_account;
    CUserInfo m_user;
    SysUIData m_skin;
    QNetworkAccessManager m_network;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    HostContext m_context;

    QPluginLoader m_loader;
    PluginInterface* m_plugin = nullptr;
    QObject* m_processor = nullptr;
    QPointer<QWidget> m_window;
    std::unique_ptr<HostDialogs> m_dialogs;

    QString m_emoticonInput;
    bool m_online = true;
    int m_unreadCount = 0;
    QString m_unreadPhoto;
    /// The state that the plug-in's maximise button shows; a change that the plug-in did not ask for is told.
    bool m_pluginThinksMaximized = false;
    QRect m_normalGeometry;
    QPoint m_dragOffset;
    bool m_resizing = false;
};
