// The kinds of card that a post can carry.
#pragma once

enum class CardKind { None = 0, Topic = 1, Service = 2, Video = 3, Vote = 4, Link = 5 };

/// A number that names no card counts as none.
constexpr CardKind toCardKind(int number)
{
    const auto kind = static_cast<CardKind>(number);
    return kind >= CardKind::Topic && kind <= CardKind::Link ? kind : CardKind::None;
}

/// Copies the card kind and that one card between DynamicRequestData and DynamicResponseData, either way.
template <typename From, typename To>
void copyCard(const From& from, To& to)
{
    to.setCardKind(from.getCardKind());
    switch (from.getCardKind()) {
    case CardKind::None:
        break;
    case CardKind::Topic:
        to.setTopicShare(from.getTopicShare());
        break;
    case CardKind::Service:
        to.setServiceCard(from.getServiceCard());
        break;
    case CardKind::Video:
        to.setVideoShare(from.getVideoShare());
        break;
    case CardKind::Vote:
        to.setVoteShare(from.getVoteShare());
        break;
    case CardKind::Link:
        to.setLinkShare(from.getLinkShare());
        break;
    }
}
