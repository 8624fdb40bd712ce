#include "data/DynamicRequestData.h"

#include "data/DynamicResponseData.h"

DynamicRequestData DynamicRequestData::fromStatus(const DynamicResponseData& status)
{
    DynamicRequestData request;
    request.m_statusUid = status.getUid();
    request.m_content = status.getContent();
    request.m_picUrls = status.getPictureIds();
    request.m_picSizes = status.getPictureSizes();
    if (const AddressData place = status.getAddress(); !place.getAddress().isEmpty()) {
        request.m_latitude = place.getLatitude();
        request.m_longitude = place.getLongitude();
        request.m_areaName = status.getAreaName();
    }
    copyCard(status, request);
    return request;
}

QString DynamicRequestData::cardJson() const
{
    switch (getCardKind()) {
    case CardKind::Topic:
        return m_topicShare.toJson();
    case CardKind::Service:
        return m_serviceCard.toJson();
    case CardKind::Video:
        return m_videoShare.toJson();
    case CardKind::Vote:
        return m_voteShare.toJson();
    case CardKind::Link:
        return m_linkShare.toJson();
    case CardKind::None:
        break;
    }
    return {};
}
