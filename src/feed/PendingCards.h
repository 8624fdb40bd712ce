// The cards that a composer has set aside for the next post.
#pragma once

#include "data/DynamicRequestData.h"

struct PendingCards
{
    /// Of several cards, the last decides the post's kind.
    void attachTo(DynamicRequestData& post, bool withService, bool withVote, bool withLink) const;

    ServiceCardData service;
    VoteShareData vote;
    LinkShareData link;
};
