#include "common/CommonFun.h"

#include <QRegularExpression>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace {

const QLatin1Char pairJoint('_');

struct Parties
{
    QString first;
    QString second;
};

std::optional<Parties> partiesOf(const QString& conversationId)
{
    const QStringList parts = conversationId.split(pairJoint);
    if (parts.size() != 2)
        return std::nullopt;
    return Parties{parts.first(), parts.last()};
}

/// The parties of a conversation that has a KFCNL party, with that one first.
std::optional<Parties> kfcnlPartiesOf(const QString& conversationId)
{
    auto parties = partiesOf(conversationId);
    if (parties && CommonFun::isKfcnlId(parties->first))
        return parties;
    if (parties && CommonFun::isKfcnlId(parties->second))
        return Parties{parties->second, parties->first};
    return std::nullopt;
}

} // namespace

QString CommonFun::toJid(const QString& id)
{
    if (id.contains('@'))
        return id;
    return id + (isRoomId(id) ? "@c." : "@") + selfDomain();
}

QString CommonFun::jidNode(const QString& jid)
{
    return jid.section('@', 0, 0);
}

QString CommonFun::selfJid()
{
    return selfUserId() + '@' + selfDomain();
}

QString CommonFun::pairConversationId(const QString& firstId, const QString& secondId)
{
    return std::min(firstId, secondId) + pairJoint + std::max(firstId, secondId);
}

QString CommonFun::conversationIdWithSelf(const QString& peerId)
{
    return pairConversationId(selfUserId(), peerId);
}

QString CommonFun::conversationIdForJid(const QString& jid)
{
    const QString node = jidNode(jid);
    return isRoomId(node) ? node : conversationIdWithSelf(node);
}

QString CommonFun::conversationPeerJid(const QString& conversationId)
{
    if (isRoomId(conversationId))
        return toJid(conversationId);

    const auto parties = partiesOf(conversationId);
    if (!parties)
        return {};
    return toJid(parties->first == selfUserId() ? parties->second : parties->first);
}

QString CommonFun::kfcnlPart(const QString& conversationId)
{
    return kfcnlPartiesOf(conversationId).value_or(Parties()).first;
}

QString CommonFun::kfcnlOtherPart(const QString& conversationId)
{
    return kfcnlPartiesOf(conversationId).value_or(Parties()).second;
}

bool CommonFun::isKfcnlId(const QString& id)
{
    return id.startsWith("KFCNL");
}

bool CommonFun::startsWithKfcnl(const QString& id)
{
    return isKfcnlId(id);
}

bool CommonFun::isKfcnlConversation(const QString& conversationId)
{
    return !isRoomId(conversationId) && kfcnlPartiesOf(conversationId).has_value();
}

bool CommonFun::isKfcnlPeerConversation(const QString& conversationId)
{
    return isKfcnlConversation(conversationId) && kfcnlOtherPart(conversationId) != selfUserId();
}

bool CommonFun::isRoomId(const QString& id)
{
    return id.startsWith("of") || id.startsWith("room");
}

bool CommonFun::isGroupChatId(const QString& id)
{
    return isRoomId(id);
}

bool CommonFun::isVroomId(const QString& id)
{
    return id.startsWith("vroom", Qt::CaseInsensitive);
}

bool CommonFun::isAllDigits(const QString& text)
{
    return std::ranges::all_of(text, [](QChar character) { return character >= '0' && character <= '9'; });
}

QString CommonFun::stripPhoneSeparators(QString number)
{
    static const QRegularExpression separator("[-:.+]");
    return number.remove(separator);
}

QString CommonFun::normalizePhoneNumber(const QString& number)
{
    static const QRegularExpression outsideLinePrefix("^90?");
    return stripPhoneSeparators(number).remove(outsideLinePrefix);
}

QString CommonFun::accountUid(const QString& iniPath, const QString& account)
{
    QString uid;
    for (const QString& entry : readSetting(iniPath, "/accounts/accountuidmap").toStringList()) {
        const QStringList parts = entry.split("^^");
        if (parts.size() >= 2 && parts[0] == account)
            uid = parts[1];
    }
    return uid;
}

bool CommonFun::isAccountUidMapEnabled()
{
    return true;
}
