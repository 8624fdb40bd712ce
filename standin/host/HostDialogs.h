// The client's own small windows that the plug-in asks for: the person card, the image viewer, the emoticon
// picker, the skin chooser, the vote pages and the chat window.
#pragma once

#include "data/SysUIData.h"
#include "data/VoteShareData.h"

#include <QNetworkAccessManager>
#include <QPoint>
#include <QPointer>
#include <QStringList>

class QNetworkReply;
class QWidget;
class StandInHost;

/// The client's skin of that name ("ThemeGreen", "ThemeGrey", "ThemeBlue" or "ThemeRed"), as its skin chooser
/// hands it to the plug-in.
SysUIData clientSkin(const QString& themeName);

class HostDialogs
{
public:
    explicit HostDialogs(StandInHost& host);
    ~HostDialogs();

    /// A card without a frame whose lower left corner is at the point, as beside the pointer.
    void showPersonCard(const QString& jid, const QPoint& at);
    void hidePersonCard();
    /// The same card as a window of its own.
    void showContactCard(const QString& userId);
    void viewImage(const QString& path, const QStringList& paths);
    /// Opens below the point, or where there is no room below, above it and the pointer that asked. The choice goes to
    /// the plug-in with the id and requester kind that it asked with.
    void showEmoticonPicker(const QString& jid, const QPoint& at, int requester);
    void showSkinChooser();
    /// Makes a new vote of the signed-in user at the services from the title and options typed; the vote goes to
    /// the plug-in, and closing tells it to enable its button.
    void showVotePage();
    void showVoteDetail(const QString& voteId, const QString& voteName);
    void showChat(const QString& jid);
    void closeAll();

    // What is open now, or null.
    QWidget* personCard() const { return m_personCard; }
    QWidget* contactCard() const { return m_contactCard; }
    QWidget* imageViewer() const { return m_viewer; }
    QWidget* emoticonPicker() const { return m_picker; }
    QWidget* skinChooser() const { return m_skins; }
    QWidget* votePage() const { return m_votes; }
    QWidget* voteDetail() const { return m_voteDetail; }
    QWidget* chat() const { return m_chat; }

private:
    QWidget* cardOf(const QString& jidOrId, QWidget* card) const;
    /// Sends a form to the service under the URL-table key, as the signed-in user.
    QNetworkReply* postToServices(const QString& urlKey, const QList<std::pair<const char*, QString>>& fields);
    /// Closes the window that the pointer watches, and makes a new one in its place.
    template <typename Window>
    Window* replace(QPointer<QWidget>& slot);

    StandInHost& m_host;
    QPointer<QWidget> m_personCard;
    QPointer<QWidget> m_contactCard;
    QPointer<QWidget> m_viewer;
    QPointer<QWidget> m_picker;
    QPointer<QWidget> m_skins;
    QPointer<QWidget> m_votes;
    QPointer<QWidget> m_voteDetail;
    QPointer<QWidget> m_chat;
    /// Makes and reads the votes at the services.
    QNetworkAccessManager m_network;
    /// The plug-in reads the vote at this address while it handles the message.
    VoteShareData m_chosenVote;
};
