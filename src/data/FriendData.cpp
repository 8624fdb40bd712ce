#include "data/FriendData.h"

#include "data/JID.h"

FriendData::FriendData(const QString& jid)
{
    setUserJid(QString::fromStdString(JID(jid.toStdString()).bare().full()));
}
