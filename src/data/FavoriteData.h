// An item of the user's favourites: its type names the part that holds its content.
#pragma once

#include "data/DynamicRequestData.h"
#include "data/DynamicResponseData.h"
#include "data/FavoriteChatMessage.h"
#include "data/FavoriteServiceMessage.h"
#include "data/FavoriteWebMessage.h"
#include "data/Field.h"

#include <optional>

class JsonNode;
class LinkBody;
class MessageBodyData;

class FavoriteData
{
public:
    static constexpr char serviceMessageType[] = "serviceMessage";
    static constexpr char chatMessageType[] = "chatMessage";
    static constexpr char dynamicMessageType[] = "dynamicMessage";
    static constexpr char webMessageType[] = "webMessage";

    static FavoriteData fromServiceMessage(const MessageBodyData& body);
    static FavoriteData fromChatMessage(const FavoriteChatMessage& message);
    static FavoriteData fromWebMessage(const LinkBody& body);

    FavoriteData() = default;
    /// A copy has only the parts that the type names.
    FavoriteData(const FavoriteData& other) { *this = other; }
    FavoriteData& operator=(const FavoriteData& other);

    /// Reads one element of the favourites list.
    void fromJson(const JsonNode& element);
    /// The text that adds this favourite.
    QString toJson() const;

    // Each is null when the part is not set.
    const FavoriteServiceMessage* getServiceMessage() const { return pointerTo(m_serviceMessage); }
    const FavoriteChatMessage* getChatMessage() const { return pointerTo(m_chatMessage); }
    /// A post is written from its request and read back as a response.
    const DynamicRequestData* getDynamicRequest() const { return pointerTo(m_dynamicRequest); }
    const DynamicResponseData* getDynamicResponse() const { return pointerTo(m_dynamicResponse); }
    const FavoriteWebMessage* getWebMessage() const { return pointerTo(m_webMessage); }

    void setServiceMessage(const FavoriteServiceMessage& part) { m_serviceMessage = part; }
    void setChatMessage(const FavoriteChatMessage& part) { m_chatMessage = part; }
    void setDynamicRequest(const DynamicRequestData& part) { m_dynamicRequest = part; }
    void setDynamicResponse(const DynamicResponseData& part) { m_dynamicResponse = part; }
    void setWebMessage(const FavoriteWebMessage& part) { m_webMessage = part; }
    /// A text that does not parse changes nothing.
    void setServiceMessageJson(const QString& text);

    LinkShareData getWebLink() const;
    MessageBodyData getServiceBody() const;

    MURMEL_FIELD(qint64, favoriteCode, FavoriteCode)
    MURMEL_FIELD(qint64, createTime, CreateTime)
    MURMEL_FIELD(QString, favoriteType, FavoriteType)
    /// The content as it was read, as indented JSON.
    MURMEL_FIELD(QString, content, Content)

private:
    template <typename Part>
    static const Part* pointerTo(const std::optional<Part>& part)
    {
        return part ? &*part : nullptr;
    }

    std::optional<FavoriteServiceMessage> m_serviceMessage;
    std::optional<FavoriteChatMessage> m_chatMessage;
    std::optional<DynamicRequestData> m_dynamicRequest;
    std::optional<DynamicResponseData> m_dynamicResponse;
    std::optional<FavoriteWebMessage> m_webMessage;
};

Q_DECLARE_METATYPE(FavoriteData)
