#include "data/FavoriteData.h"

#include "data/MessageBodyData.h"
#include "data/chat/LinkBody.h"

FavoriteData FavoriteData::fromServiceMessage(const MessageBodyData& body)
{
    FavoriteData favorite;
    favorite.m_favoriteType = serviceMessageType;
    FavoriteServiceMessage& part = favorite.m_serviceMessage.emplace();
    part.setIServiceCode(body.getServiceContent());
    copyServiceCardTexts(body, part);
    return favorite;
}

FavoriteData FavoriteData::fromChatMessage(const FavoriteChatMessage& message)
{
    FavoriteData favorite;
    favorite.m_favoriteType = chatMessageType;
    favorite.m_chatMessage = message;
    return favorite;
}

FavoriteData FavoriteData::fromWebMessage(const LinkBody& body)
{
    FavoriteData favorite;
    favorite.m_favoriteType = webMessageType;
    FavoriteWebMessage& part = favorite.m_webMessage.emplace();
    part.setT(body.getTitle());
    part.setImg(body.getImage());
    part.setHlk(body.getLink());
    return favorite;
}

FavoriteData& FavoriteData::operator=(const FavoriteData& other)
{
    if (this == &other)
        return *this;

    m_favoriteCode = other.m_favoriteCode;
    m_createTime = other.m_createTime;
    m_favoriteType = other.m_favoriteType;
    m_content = other.m_content;
    m_serviceMessage = m_favoriteType == serviceMessageType ? other.m_serviceMessage : std::nullopt;
    m_chatMessage = m_favoriteType == chatMessageType ? other.m_chatMessage : std::nullopt;
    m_dynamicRequest = m_favoriteType == dynamicMessageType ? other.m_dynamicRequest : std::nullopt;
    m_dynamicResponse = m_favoriteType == dynamicMessageType ? other.m_dynamicResponse : std::nullopt;
    m_webMessage = m_favoriteType == webMessageType ? other.m_webMessage : std::nullopt;
    return *this;
}

LinkShareData FavoriteData::getWebLink() const
{
    LinkShareData link;
    if (m_webMessage) {
        link.setTitle(m_webMessage->getT());
        link.setImage(m_webMessage->getImg());
        link.setLink(m_webMessage->getHlk());
    }
    return link;
}

MessageBodyData FavoriteData::getServiceBody() const
{
    MessageBodyData body;
    if (m_serviceMessage) {
        body.setServiceContent(m_serviceMessage->getIServiceCode());
        body.setType(MessageBodyData::cardType);
        copyServiceCardTexts(*m_serviceMessage, body);
    }
    return body;
}
