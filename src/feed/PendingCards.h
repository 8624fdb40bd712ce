// The cards that a composer has set aside for the next post.
#pragma once

#include "data/DynamicRequestData.h"

struct PendingCards
{
    /// A post carries one card, which the composers see to; of several, the last would decide the post's kind and
    /// the others would not reach the services.
    void attachTo(DynamicRequestData& post, bool withService, bool withVote, bool withLink) const;

    ServiceCardData service;
    VoteShareData vote;
    LinkShareData link;
};
