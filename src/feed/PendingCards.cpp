/*
 * Each flag that is set hands the matching card to the post together with its kind; the pending
 * cards themselves stay as they are.
 */
#include "feed/PendingCards.h"

void PendingCards::attachTo(DynamicRequestData& post, bool withService, bool withVote, bool withLink) const
{
    if (withService) {
        post.setCardKind(CardKind::Service);
        post.setServiceCard(service);
    }
    if (withVote) {
        post.setCardKind(CardKind::Vote);
        post.setVoteShare(vote);
    }
    if (withLink) {
        post.setCardKind(CardKind::Link);
        post.setLinkShare(link);
    }
}
