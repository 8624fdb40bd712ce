/*
 * Finds names through the host's data on the signed-in user and on friends. Both name functions
 * compare the jid with the user's own first and look among the friends only if it differs.
 */
#include "feed/People.h"

#include "common/CommonFun.h"
#include "host/MurmelEventProcess.h"

bool isMissingNick(const QString& nick, const QString& userId)
{
    return nick.isEmpty() || nick == QLatin1String("null") || nick == userId;
}

// Takes a user id and makes the jid itself, whereas cardNickName() expects a finished jid.
QString displayName(const QString& nick, const QString& userId)
{
    if (!isMissingNick(nick, userId))
        return nick;
    // The service leaves the name out of what the user just published; the user is no friend of their own.
    const QString jid = CommonFun::toJid(userId);
    const OwnUserData self = MurmelEventProcess::getSelfInfo();
    if (jid == self.getUserJid())
        return self.getShowName();
    return MurmelEventProcess::getFriendData(jid).getShowName();
}

QString cardNickName(const QString& jid)
{
    const OwnUserData self = MurmelEventProcess::getSelfInfo();
    if (jid == self.getUserJid())
        return self.getVcardInfo().getNickName();
    return MurmelEventProcess::getFriendData(jid).getVcardInfo().getNickName();
}

// Accepts an id or a jid, as toJid() is applied to both. The request carries the version of the
// card that the host holds now, read just before.
void requestContactCard(const QString& userIdOrJid)
{
    const QString jid = CommonFun::toJid(userIdOrJid);
    const int version = MurmelEventProcess::getFriendData(jid).getVcardInfo().getVersion();
    MurmelEventProcess::requestHeadImages({CommonFun::jidNode(jid)}, {QString::number(version)}, true);
}
