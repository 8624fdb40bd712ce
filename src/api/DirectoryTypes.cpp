#include "api/DirectoryTypes.h"

#include "data/ContactGroupInfo.h"
#include "data/LabelData.h"
#include "data/OrgElement.h"
#include "data/SearchOutsideFriendData.h"
#include "data/SearchResponseData.h"
#include "data/ServerMessageData.h"
#include "data/VcardInfo.h"

void registerDirectoryTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<GroupInfoList>("GroupInfoList");
        qRegisterMetaType<OrgElementList>("OrgElementList");
        qRegisterMetaType<SearchResponseData>();
        qRegisterMetaType<SearchOutsideFriendData>();
        qRegisterMetaType<LabelData>();
        qRegisterMetaType<VcardInfo>();
        qRegisterMetaType<QList<ServerMessageData>>();
        qRegisterMetaType<QMap<QString, QString>>();
        qRegisterMetaType<QMap<QString, QStringList>>();
        qRegisterMetaType<SharedFileListing>();
        qRegisterMetaType<SharedFileListing>("SharedFileListing");
        return true;
    }();
    Q_UNUSED(registered)
}
