#include "services/UrlTable.h"

#include "services/MonitorService.h"
#include "services/PlayerDownload.h"
#include "services/Server.h"

#include <QSettings>
#include <QUrl>

#include <algorithm>

namespace standin {
namespace {

struct Group
{
    const char* name;
    QStringList entries;
};

/// An entry that ends in "/%1" takes an argument from the client.
QList<Group> endpoints()
{
    // clang-format off
    return {
        {"dynamic", {"addForumBlackList", "cancelpraise", "clearnotice", "commentdynamic", "deletecomment",
                     "deletedynamic", "getclasslist", "getcommentcontent", "getdynamic", "getForumEssenseStatus",
                     "getHotStatus", "getHotTopics", "getLatestStatusId", "getnoticecontent", "getnoticecount",
                     "getSquareList", "gettopicdynamic", "gettopiclistbyid", "homeTimeline", "latesttopic",
                     "praisedynamic", "publishdynamic", "queryForumAdmin", "searchtopic", "setForumEssense",
                     "setForumTop", "showbyid", "updatecommentcount"}},
        {"vote", {"createVote", "getVoteInfo", "getVotelist", "queryVoteStatus", "queryVoteUser", "removeVote",
                  "sendVoteResult"}},
        {"favorite", {"addUrl", "getlisturl", "removeUrl"}},
        {"historymsg", {"deleteMsgBySeqList", "deleteMsgBySequence", "deleteMsgByTime", "servermsg"}},
        {"vcard", {"emailurl", "loadurl", "updateurl"}},
        {"tags", {"confirmurl", "deleteurl", "loadurl", "updateurl"}},
        {"roster", {"addOutsideFriendUrl", "batchAddFriendUrl", "confirmOutsideFriendUrl", "contactgroupurl",
                    "createcontactsurl", "createFriendGroupUrl", "creategroupurl", "deletecontactsurl/%1",
                    "deletegroupurl/%1", "deleteOutsideFriendUrl", "getOutsideFriendListUrl", "modifydescurl",
                    "modifygroupurl/%1", "movecontactsurl", "moveFriendItemUrl", "removeFriendGroupUrl",
                    "renameFriendGroupUrl", "searchOutsideFriendUrl"}},
        {"searchOrg", {"fuzzysearchorgurl", "locateorgurl", "searchorgurl"}},
        {"sharefiledele", {"theurl"}},
        {"sharefiledown", {"theurl"}},
        {"sharefileup", {"theurl"}},
        {"Passport", {"internalpassporturl", "loginurl"}},
        {"oaurl", {"tarurl", "theurl/%1?target="}},
        {"ImFile", {"downloadPointUrl", "queryObjectIdUrl", "uploadFileUrl"}},
        {"brimo", {"brimoCallbackUrl"}},
        {"Cloud", {"downcloudfile", "saveofflinefiletopan"}},
        {"logupload", {"monitorCrash", "monitorPerf", "monitorSmapling", "motitorCustom"}},
    };
    // clang-format on
}

QString keyOf(const QString& prefix, const QString& entry)
{
    return prefix + entry.section(u'/', 0, 0);
}

} // namespace

bool writeUrlTable(const QString& path, const Server& server)
{
    QSettings table(path, QSettings::IniFormat);
    for (const Group& group : endpoints()) {
        const QString prefix = QStringLiteral("/%1/").arg(group.name);
        for (const QString& entry : group.entries)
            table.setValue(keyOf(prefix, entry), server.url(prefix + entry));
    }
    table.setValue("/logupload/signText", MonitorService::signText);
    table.setValue(PlayerDownload::folderKey, server.url(PlayerDownload::folderKey));
    table.setValue("/pluginDownload/sha256", PlayerDownload::digest());
    table.sync();
    return table.status() == QSettings::NoError;
}

int portInUrlTable(const QString& path)
{
    // Only an address as these services write it: a table pointed at real services names no port of ours.
    const Group first = endpoints().constFirst();
    const QString prefix = QStringLiteral("/%1/").arg(first.name);
    const QString entry = first.entries.constFirst();
    const QUrl url(QSettings(path, QSettings::IniFormat).value(keyOf(prefix, entry)).toString());
    const bool ours = url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1")
                      && url.path() == prefix + entry;
    return ours ? std::max(url.port(), 0) : 0;
}

} // namespace standin
