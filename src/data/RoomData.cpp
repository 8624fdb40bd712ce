/*
 * Compares two room records by what is shown of them, and turns flags into one-letter texts and
 * back.
 */
#include "data/RoomData.h"

#include <tuple>

namespace {

// The name is compared besides displayName(), so a new name hidden behind a remark still counts as
// a difference.
auto shownInfo(const RoomData& room)
{
    return std::tuple(room.getRoomJid(), room.displayName(), room.getField13(), room.getField3(), room.getPicture(),
                      room.getField4(), room.getName(), room.getField19(), room.getFlag20(), room.getFlag21(),
                      room.getFlag22(), room.getFlag23(), room.getFlag24());
}

} // namespace

bool sameShownRoomInfo(const RoomData& first, const RoomData& second)
{
    return shownInfo(first) == shownInfo(second);
}

QString boolText(bool flag)
{
    return flag ? "T" : "F";
}

// Only an exact "T" is true; "t" and an empty text are false.
bool textIsTrue(const QString& text)
{
    return text == boolText(true);
}
