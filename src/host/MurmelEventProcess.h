// Everything that the plug-in asks of the host's other modules.
#pragma once

#include "data/FriendData.h"
#include "data/OwnUserData.h"
#include "data/PresenceData.h"
#include "host/HostProtocol.h"

#include <QObject>
#include <QPoint>
#include <QStringList>

class VoteStatusData;

/// A question that the host leaves unanswered gives 0, false, or an empty text or record.
class MurmelEventProcess : public QObject
{
    Q_OBJECT

public:
    MurmelEventProcess() = delete;

    // The main window
    static void closeMainWindow();
    static void minimizeMainWindow();
    static void maximizeMainWindow();
    static void openSkinSetting();
    static void setNewContentBadge(bool shown);
    static void sendUnreadCount(int count);
    static int queryUnreadCount();
    static QString queryUnreadAvatarId();
    static void openChatWindow(const QString& jid, bool flag);
    static void showVoteDetail(const QString& voteId, const QString& voteName);
    static void showVotePage();

    /// The choice comes later, as DynamicSignalSender::signal_selectEmoticon.
    static void showEmoticonPicker(const QString& jid, const QPoint& globalPosition,
                                   int requesterKind = socialEmoticonRequester);

    // Contacts
    static QStringList getGroupList(bool flag);
    static QStringList getGroupMemberIds(const QString& groupId, bool flag);
    static FriendData getFriendData(const QString& jid);
    static OwnUserData getSelfInfo();
    static bool isFriend(const QString& id);

    // Head images and presence
    static bool isOnline();
    static PresenceData getUserStatus(const QString& id);
    static void requestHeadImages(const QStringList& ids, const QStringList& versions, bool flag);

    /// The picture to show now: the path itself, or the kind's default while the host fetches a missing file.
    /// Kind 0 is a person, 1 a room, 2 a service account, 3 a public account, 4 and 5 a customer.
    static QString getHeadImagePath(const QString& id, const QString& path, int kind = 0, const QString& extra = {});

    // The person card
    static void showContactCard(const QString& uid);
    static void showPersonInfo(const QString& jid, int x, int y, int offset, bool flagA, bool flagB);
    static void hidePersonInfo();

    // The image viewer
    static void viewImage(const QString& path, const QStringList& paths);
    static void sendVoteStatus(const VoteStatusData& status);
};
