/*
 * Turns the plug-in's calls into events for the host's modules. A method packs its arguments into
 * a payload, names the receiving module and uses send(), which waits for the handler and returns
 * its answer, or post(), which queues the event and returns nothing. Answers hold either the value
 * itself or the address of a record, which is copied. With no receiver or no answer, queries yield
 * 0, false or an empty record. Contacts, presence and refreshed head pictures are first looked up
 * in the shared caches.
 */
#include "host/MurmelEventProcess.h"

#include "common/CommonFun.h"
#include "common/Constants.h"
#include "data/VoteStatusData.h"
#include "host/BaseEvent.h"
#include "host/HostChannel.h"

#include <QFileInfo>

namespace {

const QString noModule;

/// Returns the host's answer, which is empty when it gave none.
QByteArray send(HostRequest code, const QString& receiver, const QByteArray& payload = {},
                const QString& sender = ModuleId::plugin)
{
    // May live on the stack because a synchronous event stays with the caller and is handled
    // before deliver() returns.
    BaseEvent event(int(code), payload, receiver, sender, {}, true, false);
    HostChannel::deliver(&event);
    return event.isAnswered() ? event.data() : QByteArray();
}

// The channel takes over the event, so it must not be touched after this call. Objects that the
// payload refers to by address go into ownedObjects, since the event may be handled after the
// caller has returned.
void post(HostRequest code, const QString& receiver, const QByteArray& payload = {},
          const QString& sender = ModuleId::plugin, const BaseEvent::OwnedObjects& ownedObjects = {})
{
    HostChannel::deliver(new BaseEvent(int(code), payload, receiver, sender, ownedObjects, true, true));
}

// Copies the record, so callers do not hold on to the host's address; address 0 gives a default
// one. The address carries no type, so Record must be what the host really points to.
template <typename Record>
Record recordIn(const QByteArray& answer)
{
    const auto* record = objectIn<const Record>(answer);
    return record ? *record : Record();
}

// Callers pass these as plain numbers, 0 to 5, and getHeadImagePath sends them on to the host, so
// the order must not change.
enum HeadImageKind { Person, Room, ServiceAccount, PublicAccount, Customer, VisitingCustomer };

// Person and unknown kinds share the general default picture.
QString defaultHeadImageOf(int kind)
{
    switch (kind) {
    case Room:
        return QStringLiteral("Resources/images/CommonCtrls/kvim_muchead_max.png");
    case ServiceAccount:
        return QStringLiteral("Resources/images/FriendDetail/ic_portrait_server_90.png");
    case PublicAccount:
        return QStringLiteral("Resources/images/FriendDetail/ic_portrait_public.png");
    case Customer:
    case VisitingCustomer:
        return QStringLiteral("Resources/images/CommonCtrls/kvim_customer.png");
    default:
        return defaultHeadImage;
    }
}

} // namespace

void MurmelEventProcess::closeMainWindow()
{
    send(HostRequest::CloseWindow, ModuleId::mainWindow);
}

void MurmelEventProcess::minimizeMainWindow()
{
    send(HostRequest::MinimiseWindow, ModuleId::mainWindow, {}, ModuleId::personCard);
}

// The main window has handled its request before the other two are queued, so the image viewer and
// the person card follow later, from the event loop.
void MurmelEventProcess::maximizeMainWindow()
{
    send(HostRequest::MaximiseWindow, ModuleId::mainWindow, {}, ModuleId::personCard);
    post(HostRequest::MaximiseWindow, ModuleId::imageViewer);
    post(HostRequest::MaximiseWindow, ModuleId::personCard);
}

void MurmelEventProcess::openSkinSetting()
{
    send(HostRequest::OpenSkinSetting, ModuleId::mainWindow);
}

void MurmelEventProcess::setNewContentBadge(bool shown)
{
    send(HostRequest::SetNewContentBadge, ModuleId::mainWindow, writePayload(shown));
}

void MurmelEventProcess::sendUnreadCount(int count)
{
    send(HostRequest::SendUnreadCount, ModuleId::mainWindow, writePayload(count));
}

// A count of 0 can also mean that the host gave no answer.
int MurmelEventProcess::queryUnreadCount()
{
    return valueIn<int>(send(HostRequest::QueryUnreadCount, ModuleId::mainWindow));
}

QString MurmelEventProcess::queryUnreadAvatarId()
{
    return valueIn<QString>(send(HostRequest::QueryUnreadAvatarId, ModuleId::mainWindow));
}

void MurmelEventProcess::openChatWindow(const QString& jid, bool flag)
{
    send(HostRequest::OpenChatWindow, ModuleId::mainWindow, writePayload(jid, flag));
}

void MurmelEventProcess::showVoteDetail(const QString& voteId, const QString& voteName)
{
    post(HostRequest::ShowVoteDetail, ModuleId::mainWindow, writePayload(voteId, voteName));
}

void MurmelEventProcess::showVotePage()
{
    post(HostRequest::ShowVotePage, ModuleId::mainWindow, {}, noModule);
}

// The requester kind comes back with the EmoticonChosen message, which is how the asker recognises
// its own answer.
void MurmelEventProcess::showEmoticonPicker(const QString& jid, const QPoint& globalPosition, int requesterKind)
{
    send(HostRequest::ShowEmoticonPicker, ModuleId::mainWindow,
         writePayload(jid, globalPosition, requesterKind, false));
}

// The answer holds the address of a list, whereas getGroupMemberIds gets the list itself in the
// payload. The two readers are not interchangeable: the wrong one would take list bytes for an
// address.
QStringList MurmelEventProcess::getGroupList(bool flag)
{
    return recordIn<QStringList>(send(HostRequest::GetGroupList, ModuleId::contacts, writePayload(flag)));
}

QStringList MurmelEventProcess::getGroupMemberIds(const QString& groupId, bool flag)
{
    return valueIn<QStringList>(send(HostRequest::GetGroupMemberIds, ModuleId::contacts, writePayload(groupId, flag)));
}

// Asks the host only for a JID missing from the cache. The answer is not cached here, so the next
// call for that JID asks again.
FriendData MurmelEventProcess::getFriendData(const QString& jid)
{
    const QMap<QString, FriendData> contacts = CommonFun::contactMap();
    if (const auto cached = contacts.find(jid); cached != contacts.end())
        return *cached;
    return recordIn<FriendData>(send(HostRequest::GetFriendData, ModuleId::contacts, writePayload(jid)));
}

// Without an answer the result is built from a default contact.
OwnUserData MurmelEventProcess::getSelfInfo()
{
    // Only the contact part of the host's record is ours to read.
    return OwnUserData(recordIn<ContactData>(send(HostRequest::GetSelfInfo, ModuleId::contacts, {}, noModule)));
}

bool MurmelEventProcess::isFriend(const QString& id)
{
    return valueIn<bool>(send(HostRequest::IsFriend, ModuleId::contacts, writePayload(id)));
}

bool MurmelEventProcess::isOnline()
{
    return valueIn<bool>(send(HostRequest::IsOnline, ModuleId::headImages));
}

// Sends no event; the status is as fresh as the cache. An id missing from the looked-up map gives
// a default record.
PresenceData MurmelEventProcess::getUserStatus(const QString& id)
{
    return CommonFun::userStatusMap({id}).value(id);
}

void MurmelEventProcess::requestHeadImages(const QStringList& ids, const QStringList& versions, bool flag)
{
    post(HostRequest::RequestHeadImages, ModuleId::headImages, writePayload(ids, versions, flag));
}

// Answers at once with a path that can be shown, and leaves fetching or refreshing to the host.
// Shipped pictures are returned without a look at the disk.
QString MurmelEventProcess::getHeadImagePath(const QString& id, const QString& path, int kind, const QString& extra)
{
    if (path.contains("Resources/SystemAvatar") || path.contains("Resources/images"))
        return path;

    const QFileInfo file(path);
    if (!file.exists()) {
        // The default picture is returned even if the host fetches the file during this call; a
        // later call finds it. The id is not recorded, so each call asks again while the file is
        // missing.
        send(HostRequest::FetchHeadImage, ModuleId::headImages, writePayload(id, file.fileName(), path, kind, extra));
        return defaultHeadImageOf(kind);
    }
    // An existing picture is refreshed for persons only and once per id, because the id is
    // recorded right after the request; without that record, each display would queue another.
    if (kind == Person && !CommonFun::requestedHeadIds().contains(id)) {
        post(HostRequest::RefreshHeadImage, ModuleId::headImages, writePayload(id, path));
        CommonFun::addRequestedHeadId(id);
    }
    return path;
}

void MurmelEventProcess::showContactCard(const QString& uid)
{
    send(HostRequest::ShowContactCard, ModuleId::personCard, writePayload(uid));
}

void MurmelEventProcess::showPersonInfo(const QString& jid, int x, int y, int offset, bool flagA, bool flagB)
{
    send(HostRequest::ShowPersonInfo, ModuleId::personCard, writePayload(jid, x, y, offset, flagA, flagB));
}

void MurmelEventProcess::hidePersonInfo()
{
    // Queued, so the card may still be showing when this returns.
    post(HostRequest::HidePersonInfo, ModuleId::personCard, {}, noModule);
}

void MurmelEventProcess::viewImage(const QString& path, const QStringList& paths)
{
    send(HostRequest::ViewImage, ModuleId::imageViewer, writePayload(path, paths));
}

void MurmelEventProcess::sendVoteStatus(const VoteStatusData& status)
{
    // The payload carries only an address and is read after this method returns, when the caller's
    // status may be gone. The event therefore shares ownership of a copy, and the address must be
    // that of this copy.
    const auto copy = std::make_shared<const VoteStatusData>(status);
    post(HostRequest::SendVoteStatus, ModuleId::imageViewer, writePayload(addressOf(copy.get())), ModuleId::plugin,
         {copy});
}

#include "moc_MurmelEventProcess.cpp"
