// The client's answers to the plug-in's requests, by the module they are addressed to.
#include "StandInHost.h"

#include "HostDialogs.h"
#include "data/VoteStatusData.h"
#include "host/BaseEvent.h"

#include <QDir>
#include <QFileInfo>
#include <QPoint>
#include <QTimer>
#include <QWidget>

// A sender that waits reads the reply from the request itself as soon as this returns, so the
// reply must be complete by then. Work that may come later is put off with a zero timer in
// answerHeadImages.
void StandInHost::customEvent(QEvent* event)
{
    // Qt hands other custom events to this method too. The type is compared first, and the cast
    // gives null for an event that has the number but is no BaseEvent.
    auto* const request = event->type() == BaseEvent::eventType ? dynamic_cast<BaseEvent*>(event) : nullptr;
    if (!request)
        return;
    const auto code = HostRequest(request->code());
    emit noted(QString("%1 %2 for %3")
                   .arg(request->isAsync() ? "posted" : "sent")
                   .arg(int(code), 0, 16)
                   .arg(request->receiverId()));
    // A maximise is also told to the image viewer and the person card, which have nothing to fit.
    if (code == HostRequest::MaximiseWindow && request->receiverId() != ModuleId::mainWindow)
        return;
    const QByteArray reply = answer(code, request->data());
    // Qt deletes a posted event after delivering it, so a reply put there would reach nobody. A
    // null reply leaves the request's data as it came.
    if (!request->isAsync() && !reply.isNull())
        request->setData(reply);
}

// Sorts the codes into groups, each with its own method. A null array means that there is no
// reply, which is how the acting methods end. A code not listed here falls to actOnWindow, which
// ignores what it does not know, so such a request is noted and nothing else happens.
QByteArray StandInHost::answer(HostRequest code, const QByteArray& payload)
{
    switch (code) {
    case HostRequest::QueryUnreadCount:
        return writePayload(m_unreadCount);
    case HostRequest::QueryUnreadAvatarId:
        return writePayload(m_unreadPhoto);
    case HostRequest::GetGroupList:
    case HostRequest::GetGroupMemberIds:
    case HostRequest::GetFriendData:
    case HostRequest::GetSelfInfo:
    case HostRequest::IsFriend:
        return answerContacts(code, payload);
    case HostRequest::IsOnline:
    case HostRequest::FetchHeadImage:
    case HostRequest::RefreshHeadImage:
    case HostRequest::RequestHeadImages:
        return answerHeadImages(code, payload);
    case HostRequest::ShowPersonInfo:
    case HostRequest::HidePersonInfo:
    case HostRequest::ShowContactCard:
    case HostRequest::ViewImage:
    case HostRequest::SendVoteStatus:
        actOnPeople(code, payload);
        return {};
    default:
        actOnWindow(code, payload);
        return {};
    }
}

void StandInHost::actOnWindow(HostRequest code, const QByteArray& payload)
{
    switch (code) {
    case HostRequest::CloseWindow:
        m_dialogs->closeAll();
        // Hidden, not deleted: m_window stays valid, and showPage can show it again. Ending the
        // application is left to whoever listens to closed().
        m_window->hide();
        emit closed();
        break;
    case HostRequest::MinimiseWindow:
        m_window->showMinimized();
        break;
    case HostRequest::MaximiseWindow:
        if (m_window->isVisible()) {
            // Set before the window changes. The change of state comes back through eventFilter to
            // noteWindowState, which tells the plug-in of a state that differs from this flag.
            // From a normal window the flag becomes true, the window is then maximised, both agree
            // and no message goes out. toggleMaximized leaves the flag alone, so there the plug-in
            // is told.
            m_pluginThinksMaximized = !m_window->isMaximized();
            setMaximized(m_pluginThinksMaximized);
        }
        break;
    case HostRequest::OpenSkinSetting:
        m_dialogs->showSkinChooser();
        break;
    case HostRequest::SetNewContentBadge:
        emit noted(valueIn<bool>(payload) ? "new posts wait" : "no new posts");
        break;
    case HostRequest::SendUnreadCount:
        // The next QueryUnreadCount is answered with this number. The photo of the sender stays as
        // setUnread left it.
        m_unreadCount = valueIn<int>(payload);
        break;
    case HostRequest::OpenChatWindow:
        m_dialogs->showChat(valueIn<QString>(payload));
        break;
    case HostRequest::ShowEmoticonPicker: {
        // The fields are read in the order in which the plug-in wrote them, so neither the types
        // nor their order may change on one side alone.
        const auto [jid, position, requester] = readPayload<QString, QPoint, int>(payload);
        m_emoticonInput = jid;
        m_dialogs->showEmoticonPicker(jid, position, requester);
        break;
    }
    case HostRequest::ShowVoteDetail: {
        const auto [voteId, voteName] = readPayload<QString, QString>(payload);
        m_dialogs->showVoteDetail(voteId, voteName);
        break;
    }
    case HostRequest::ShowVotePage:
        m_dialogs->showVotePage();
        break;
    default:
        break;
    }
}

// Group names, a friend and the user's own record are answered by address, which works because the
// plug-in runs in the same process. The records stay the property of m_company and must outlive
// the plug-in's use of them. Member ids and the friend check are answered by value.
QByteArray StandInHost::answerContacts(HostRequest code, const QByteArray& payload)
{
    switch (code) {
    case HostRequest::GetGroupList:
        return writePayload(addressOf(&m_company.groupNames()));
    case HostRequest::GetGroupMemberIds:
        return writePayload(m_company.memberJidsOf(valueIn<QString>(payload)));
    case HostRequest::GetFriendData:
        return writePayload(addressOf(m_company.friendOf(valueIn<QString>(payload))));
    case HostRequest::GetSelfInfo:
        return writePayload(addressOf(&m_company.self()));
    case HostRequest::IsFriend:
        return writePayload(m_company.knows(valueIn<QString>(payload)));
    default:
        return {};
    }
}

QByteArray StandInHost::answerHeadImages(HostRequest code, const QByteArray& payload)
{
    switch (code) {
    case HostRequest::IsOnline:
        return writePayload(m_online);
    case HostRequest::FetchHeadImage: {
        // The file name is read only to get to the path behind it. The lambda below copies jid and
        // path under their own names, as C++17 does not let it capture a structured binding
        // directly.
        const auto [jid, fileName, path] = readPayload<QString, QString, QString>(payload);
        // The plug-in shows the default head until it hears that the file is there.
        QTimer::singleShot(0, this, [this, jid = jid, path = path] { fetchHeadImage(jid, path); });
        return {};
    }
    case HostRequest::RequestHeadImages: {
        // The list is copied into the lambda, since the request is gone when the timer fires. For
        // each person the picture is placed and announced before the card; an id that friendOf
        // does not find is passed over in both calls.
        const QStringList ids = valueIn<QStringList>(payload);
        QTimer::singleShot(0, this, [this, ids] {
            for (const QString& id : ids) {
                announceHeadImage(id);
                announceFriendInfo(id);
            }
        });
        return {};
    }
    default:
        // The seeded avatars never change, so a refresh finds nothing newer.
        return {};
    }
}

// Reduces a relative path to its file name in the head image folder and takes an absolute one as
// it is, cleaned of "..". With the folder /u/heads, "x/7.jpg" becomes /u/heads/7.jpg, while
// "/u/heads/../7.jpg" becomes /u/7.jpg and is refused. So is an empty path, which leaves the
// folder itself as target, and a file in a subfolder, as the parent must match exactly.
QString StandInHost::placeHeadImage(const QString& jid, const QString& path)
{
    const QString stored = m_company.storedAvatar(m_company.photoNameOf(jid));
    const QString folder = QDir::cleanPath(m_user.getHeadImageDir());
    QString target = QDir::cleanPath(QFileInfo(path).isAbsolute() ? path : folder + '/' + QFileInfo(path).fileName());
    // The client writes head images into its own folder only.
    if (!QFileInfo::exists(stored) || QFileInfo(target).absolutePath() != folder)
        return {};
    // A picture already there is kept, and its path is still returned, so a repeated request gets
    // its message again.
    if (!QFileInfo::exists(target)) {
        QDir().mkpath(folder);
        QFile::copy(stored, target);
    }
    return target;
}

void StandInHost::fetchHeadImage(const QString& jid, const QString& path)
{
    // No message goes out when nothing was placed. loadPlugin calls placeHeadImage directly,
    // because there the plug-in has no need to be told yet.
    if (const QString placed = placeHeadImage(jid, path); !placed.isEmpty())
        tell(HostMessage::HeadImageChanged, jid, placed);
}

void StandInHost::actOnPeople(HostRequest code, const QByteArray& payload)
{
    switch (code) {
    case HostRequest::ShowPersonInfo: {
        const auto [jid, x, y, offset] = readPayload<QString, int, int, int>(payload);
        // The offset moves the card up: y 200 with offset 40 places it at 160.
        m_dialogs->showPersonCard(jid, QPoint(x, y - offset));
        break;
    }
    case HostRequest::HidePersonInfo:
        m_dialogs->hidePersonCard();
        break;
    case HostRequest::ShowContactCard:
        m_dialogs->showContactCard(valueIn<QString>(payload));
        break;
    case HostRequest::ViewImage: {
        const auto [path, paths] = readPayload<QString, QStringList>(payload);
        m_dialogs->viewImage(path, paths);
        break;
    }
    case HostRequest::SendVoteStatus:
        // The payload holds the address of the plug-in's record. It is read here for the note and
        // not kept.
        if (const auto* status = objectIn<const VoteStatusData>(payload))
            emit noted(QString("vote %1 \"%2\" shared").arg(status->getVoteId(), status->getTitle()));
        break;
    default:
        break;
    }
}
