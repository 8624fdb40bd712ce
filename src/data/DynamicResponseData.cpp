#include "data/DynamicResponseData.h"

void DynamicResponseData::readCard(const QString& json)
{
    switch (getCardKind()) {
    case CardKind::None:
        break;
    case CardKind::Topic:
        m_topicShare.fromJson(json);
        break;
    case CardKind::Service:
        m_serviceCard.fromJson(json);
        break;
    case CardKind::Video:
        m_videoShare.fromJson(json);
        break;
    case CardKind::Vote:
        m_voteShare.fromJson(json);
        break;
    case CardKind::Link:
        m_linkShare.fromJson(json);
        break;
    }
}
