// Makes the records known by name as the library loads, before any queued connection needs them.
#include "data/CServiceNumData.h"
#include "data/ContactGroupInfo.h"
#include "data/FriendData.h"
#include "data/GroupData.h"
#include "data/HttpResponseData.h"
#include "data/OrgElement.h"
#include "data/PresenceData.h"

namespace {

void registerRecordTypes()
{
    qRegisterMetaType<GroupData>();
    qRegisterMetaType<GroupInfoList>("GroupInfoList");
    qRegisterMetaType<HttpResponseData>();
    qRegisterMetaType<OrgElementList>("OrgElementList");
    qRegisterMetaType<PresenceData::ePcShowType>();
    qRegisterMetaType<QList<CServiceNumData>>();
    qRegisterMetaType<QList<FriendData>>();
    qRegisterMetaType<QList<GroupData>>();
    qRegisterMetaType<VcardInfo>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerRecordTypes)
