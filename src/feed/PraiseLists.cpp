#include "feed/PraiseLists.h"

#include "common/CommonFun.h"
#include "host/MurmelEventProcess.h"

#include <algorithm>

namespace {

bool isOwn(const PraiseData& praise)
{
    return praise.getUid() == CommonFun::selfUserId();
}

PraiseData ownPraise()
{
    PraiseData praise;
    praise.setUid(CommonFun::selfUserId());
    praise.setNick(MurmelEventProcess::getSelfInfo().getShowName());
    return praise;
}

} // namespace

bool PraiseLists::isPraisedBySelf(const QString& statusId) const
{
    const QList<PraiseData> praises = of(statusId);
    return std::any_of(praises.cbegin(), praises.cend(), isOwn);
}

void PraiseLists::store(const QString& statusId, const QList<PraiseData>& praises, bool praisedBySelf)
{
    m_praises.insert(statusId, praises);
    if (praisedBySelf && !isPraisedBySelf(statusId))
        m_praises[statusId].append(ownPraise());
}

void PraiseLists::setPraisedBySelf(const QString& statusId, bool praised)
{
    QList<PraiseData>& praises = m_praises[statusId];
    praises.erase(std::remove_if(praises.begin(), praises.end(), isOwn), praises.end());
    if (praised)
        praises.prepend(ownPraise());
}
