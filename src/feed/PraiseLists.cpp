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

QList<PraiseLists::Outcome> PraiseLists::settleChange(const QString& id, bool success,
                                                      const QList<DynamicResponseData>& posts)
{
    const Change sent = change(id);
    if (!success) {
        // The change did go through; only the fresh counts are missing.
        setPraisedBySelf(sent.statusId, sent.praised);
        const QList<PraiseData> praises = of(sent.statusId);
        return {{sent.praised, praises, praises.size()}};
    }

    // The line names the likers as the services list them, as it does when the post is shown again; only the list
    // behind the button learns of a like that the services do not list yet.
    QList<Outcome> outcomes;
    for (const DynamicResponseData& post : posts) {
        store(post.getStatusId(), post.getPraiseList(), sent.praised);
        outcomes.append({sent.praised, post.getPraiseList(), post.getCountPraise()});
    }
    return outcomes;
}
