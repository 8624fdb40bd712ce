// What the feeds ask the host about the people whom they name.
#pragma once

#include <QString>

/// The service sends no nick name, "null" or the id for somebody whose name it does not know.
bool isMissingNick(const QString& nick, const QString& userId);

/// The nick name, or the host's name for the user when it is missing: the signed-in user's own.
QString displayName(const QString& nick, const QString& userId);

/// The nick name on the host's contact card.
QString cardNickName(const QString& jid);

/// Asks the host to fetch the user's contact card and head image. The answer reaches the pages by itself.
void requestContactCard(const QString& userIdOrJid);
