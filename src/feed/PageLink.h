// What a link clicked in a feed page asks for, and the one rule for handing a link to the desktop.
#pragma once

#include <QString>

class QUrl;

struct PageLink
{
    enum class Kind {
        Nothing,      ///< The mention of a system account, which has no page.
        Topic,        ///< id, name
        Friend,       ///< id, name
        MoreComments, ///< id, statusId, ownerUid
        Detail,       ///< id, statusId, ownerUid, commentCount
        Web,          ///< address: a "dynamic://web//" link or any link that is not the page's own
    };

    static PageLink parse(const QUrl& url);

    Kind kind = Kind::Nothing;
    QString id;
    QString name;
    QString statusId;
    QString ownerUid;
    int commentCount = 0;
    QString address;
};

/// Opens an http, https or ftp address in the desktop's browser; one that begins with "www." counts as http.
/// Anything else could start a program, and is refused.
bool openExternalLink(const QString& address);
