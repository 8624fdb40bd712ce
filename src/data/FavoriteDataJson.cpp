#include "data/FavoriteData.h"

#include "data/JsonFields.h"

namespace {

// Who sent the saved message is added by the server, so it is read but never written.
template <typename Part>
Part readWithSender(const JsonNode& content)
{
    Part part = Part::jsonFields().read(content);
    part.setEmployeeCode(content["employeeCode"].toText());
    part.setNickName(content["nickName"].toText());
    part.setPhotoName(content["photoName"].toText());
    return part;
}

// A body comes back either as the JSON text that was sent or as the object that the text held.
QString bodyText(const JsonNode& body)
{
    if (body.isObject())
        return body.toStyledJson();
    return body.isString() ? body.toText() : QString();
}

FavoriteChatMessage readChatMessage(const JsonNode& content)
{
    auto message = readWithSender<FavoriteChatMessage>(content);
    message.setBody(bodyText(content["body"]));
    message.setRequestId({});
    return message;
}

AddressData readAddress(const JsonNode& content)
{
    const JsonNode area = content["address"].embeddedObject();
    AddressData address;
    address.setLatitude(content["lat"].toDouble());
    address.setLongitude(content["lng"].toDouble());
    address.setAddress(area["province"].toText() + area["city"].toText() + area["district"].toText());
    return address;
}

QStringList readPictureIds(const JsonNode& pictures)
{
    QStringList ids;
    for (const JsonNode& picture : pictures.elements())
        ids.append(picture["photoid"].toText());
    return ids;
}

QString readCardKind(const JsonNode& type)
{
    return type.isNumber() ? type.toNumberText() : type.toText();
}

DynamicResponseData readStatus(const JsonNode& content)
{
    static const JsonFields<DynamicResponseData> fields{
        {"creater", &DynamicResponseData::setUid},
        {"nickName", &DynamicResponseData::setNick},
        {"employeeCode", &DynamicResponseData::setEmployeeCode},
        {"photoName", &DynamicResponseData::setPhotoName},
        {"content", &DynamicResponseData::setContent},
        {"create", &DynamicResponseData::setCreateTime, &JsonNode::toNumberText},
        {"type", &DynamicResponseData::setInfoType, &readCardKind},
        {"pictures", &DynamicResponseData::setPictureIds, &readPictureIds},
    };
    DynamicResponseData status = fields.read(content);
    status.readCard(bodyText(content["body"]));
    status.setAddress(readAddress(content));
    return status;
}

QString writeArea(const QString& areaName)
{
    if (areaName.isEmpty())
        return {};

    const QStringList parts = areaName.split(u';');
    Json::Value area;
    area["province"] = jsonValue(parts.value(0));
    area["city"] = jsonValue(parts.value(1));
    area["district"] = jsonValue(parts.value(2));
    return styledJson(area);
}

Json::Value writeStatus(const DynamicRequestData& status)
{
    Json::Value content;
    content["creater"] = jsonValue(status.getStatusUid());
    content["content"] = jsonValue(status.getContent());
    content["lat"] = status.getLatitude();
    content["lng"] = status.getLongitude();
    content["address"] = jsonValue(writeArea(status.getAreaName()));

    const QStringList ids = status.getPicUrls();
    for (int index = 0; index < ids.size(); ++index) {
        Json::Value& picture = content["pictures"][index];
        picture["photoid"] = jsonValue(ids[index]);
        picture["size"] = jsonValue(status.getPicSizes().value(index).toLongLong());
    }

    const bool hasCard = status.getCardKind() != CardKind::None;
    if (hasCard || status.getInfoType() == static_cast<int>(CardKind::None))
        content["type"] = status.getInfoType();
    if (hasCard)
        content["body"] = jsonValue(status.cardJson());
    return content;
}

Json::Value writeContent(const FavoriteData& favorite)
{
    const QString type = favorite.getFavoriteType();
    if (type == FavoriteData::serviceMessageType && favorite.getServiceMessage())
        return FavoriteServiceMessage::jsonFields().write(*favorite.getServiceMessage());
    if (type == FavoriteData::chatMessageType && favorite.getChatMessage())
        return FavoriteChatMessage::jsonFields().write(*favorite.getChatMessage());
    if (type == FavoriteData::dynamicMessageType && favorite.getDynamicRequest())
        return writeStatus(*favorite.getDynamicRequest());
    if (type == FavoriteData::webMessageType && favorite.getWebMessage())
        return FavoriteWebMessage::jsonFields().write(*favorite.getWebMessage());
    return {};
}

} // namespace

const JsonFields<FavoriteServiceMessage>& FavoriteServiceMessage::jsonFields()
{
    static const JsonFields<FavoriteServiceMessage> fields{
        {"iServiceCode", &FavoriteServiceMessage::m_iServiceCode},
        {"serviceName", &FavoriteServiceMessage::m_serviceName},
        {"serviceIcon", &FavoriteServiceMessage::m_serviceIcon},
        {"title", &FavoriteServiceMessage::m_title},
        {"content", &FavoriteServiceMessage::m_content},
        {"img", &FavoriteServiceMessage::m_img},
        {"hlink", &FavoriteServiceMessage::m_hlink},
        {"plink", &FavoriteServiceMessage::m_plink},
        {"mlink", &FavoriteServiceMessage::m_mlink},
    };
    return fields;
}

const JsonFields<FavoriteChatMessage>& FavoriteChatMessage::jsonFields()
{
    static const JsonFields<FavoriteChatMessage> fields{
        {"creater", &FavoriteChatMessage::m_creater},
        {"subType", &FavoriteChatMessage::m_subType},
        {"body", &FavoriteChatMessage::m_body},
        {"requestId", &FavoriteChatMessage::m_requestId, JsonRule::OmitWhenEmpty},
    };
    return fields;
}

const JsonFields<FavoriteWebMessage>& FavoriteWebMessage::jsonFields()
{
    static const JsonFields<FavoriteWebMessage> fields{
        {"creater", &FavoriteWebMessage::m_creater},
        {"t", &FavoriteWebMessage::m_t},
        {"img", &FavoriteWebMessage::m_img},
        {"hlk", &FavoriteWebMessage::m_hlk},
    };
    return fields;
}

void FavoriteData::fromJson(const JsonNode& element)
{
    const JsonNode content = element["content"];
    m_favoriteCode = element["favoriteCode"].toInt64();
    m_createTime = element["createTime"].toInt64();
    m_favoriteType = element["favoriteType"].toText();
    m_content = content.toStyledJson();

    if (m_favoriteType == serviceMessageType)
        m_serviceMessage = FavoriteServiceMessage::jsonFields().read(content);
    else if (m_favoriteType == chatMessageType)
        m_chatMessage = readChatMessage(content);
    else if (m_favoriteType == dynamicMessageType)
        m_dynamicResponse = readStatus(content);
    else if (m_favoriteType == webMessageType)
        m_webMessage = readWithSender<FavoriteWebMessage>(content);
}

QString FavoriteData::toJson() const
{
    Json::Value root;
    root["favoriteType"] = jsonValue(m_favoriteType);
    root["content"] = writeContent(*this);
    return styledJson(root);
}

void FavoriteData::setServiceMessageJson(const QString& text)
{
    if (const auto root = JsonNode::parseRecord(text))
        m_serviceMessage = FavoriteServiceMessage::jsonFields().read(*root);
}
