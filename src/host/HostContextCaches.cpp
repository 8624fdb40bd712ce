// HostContext: look-ups in the host's caches, and merges into them.
#include "host/HostContext.h"

namespace {

// With only "a" cached, the ids "a", "" and "x" give entries for "a" and "x", the latter
// default-constructed. A repeated id yields one entry.
template <typename Record>
QMap<QString, Record> recordsById(const QMap<QString, Record>& cache, const QStringList& ids)
{
    QMap<QString, Record> found;
    for (const QString& id : ids) {
        if (!id.isEmpty())
            found.insert(id, cache.value(id));
    }
    return found;
}

// Adds or overwrites record by record; an entry with an empty key is skipped, and no cached entry
// is removed.
template <typename Record>
void replaceRecords(QMap<QString, Record>& cache, const QMap<QString, Record>& updates)
{
    for (auto update = updates.begin(); update != updates.end(); ++update) {
        if (!update.key().isEmpty())
            cache.insert(update.key(), update.value());
    }
}

// Keeps the user id in an otherwise default record, so a caller can still tell whose status it is.
PresenceData unknownPresence(const QString& userId)
{
    PresenceData presence;
    presence.setUserId(userId);
    return presence;
}

// State 2 is taken over in any case, then either state 1 or state 3, never both. A valid update
// with state 3 at 0 and state 1 at 4 sets state 1 to 4 and leaves the held state 3; one with state
// 3 at 5 sets that and leaves state 1. The held user id and valid mark stay as they are.
void mergePresence(PresenceData& held, const PresenceData& update)
{
    held.setState2(update.getState2());
    if (update.getState3() == 0 && update.getValid())
        held.setState1(update.getState1());
    else
        held.setState3(update.getState3());
}

} // namespace

QMap<QString, FriendData> HostContext::contactsById(const QStringList& ids) const
{
    return recordsById(m_contactMap, ids);
}

// Replaces the whole cache, so contacts absent from the new map are gone, unlike with
// updateRooms().
void HostContext::setContactMap(const QMap<QString, FriendData>& contacts)
{
    m_contactMap = contacts;
}

void HostContext::addRequestedHeadId(const QString& id)
{
    m_requestedHeadIds.append(id);
}

QMap<QString, PresenceData> HostContext::userStatusesById(const QStringList& ids) const
{
    QMap<QString, PresenceData> found;
    for (const QString& id : ids) {
        if (!id.isEmpty())
            found.insert(id, m_userStatusMap.value(id, unknownPresence(id)));
    }
    return found;
}

void HostContext::updateUserStatuses(const QMap<QString, PresenceData>& updates)
{
    for (auto update = updates.begin(); update != updates.end(); ++update) {
        if (update.key().isEmpty())
            continue;
        // The first status of a user is stored complete; later ones pass through mergePresence,
        // which takes over only some fields.
        if (const auto held = m_userStatusMap.find(update.key()); held != m_userStatusMap.end())
            mergePresence(*held, *update);
        else
            m_userStatusMap.insert(update.key(), *update);
    }
}

// Since the keys remain, the next update for such a user is merged into the blank record, not
// stored whole.
void HostContext::resetUserStatuses()
{
    for (auto status = m_userStatusMap.begin(); status != m_userStatusMap.end(); ++status)
        *status = unknownPresence(status.key());
}

QMap<QString, RoomData> HostContext::roomsById(const QStringList& ids) const
{
    return recordsById(m_roomMap, ids);
}

void HostContext::updateRooms(const QMap<QString, RoomData>& updates)
{
    replaceRecords(m_roomMap, updates);
}

// Edits the cached record in place. An unknown room is not created, and maps handed out earlier
// keep their old flags.
void HostContext::clearRoomFlags(const QString& roomId)
{
    if (const auto room = m_roomMap.find(roomId); room != m_roomMap.end()) {
        room->setFlag8(false);
        room->setFlag17(false);
    }
}

void HostContext::updateServiceNums(const QMap<QString, CServiceNumData>& updates)
{
    replaceRecords(m_serviceNumMap, updates);
}
