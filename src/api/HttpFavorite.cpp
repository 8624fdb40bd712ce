#include "api/HttpFavorite.h"

#include "api/ServiceReply.h"
#include "common/CUrlInfo.h"

using namespace std::chrono_literals;

namespace {

constexpr auto listTimeout = 20s;
constexpr auto listVersion = "20160930";
/// The service's second way of saying that a favourite is there.
constexpr int codeAlreadySaved = 1;

struct FavoriteList
{
    int totalCount = 0;
    QList<FavoriteData> favorites;
};

FavoriteList resolveGetFavoriteListJson(const JsonNode& root)
{
    FavoriteList list{.totalCount = root["totalCount"].toInt(), .favorites = {}};
    for (const JsonNode& element : root["favoriteList"].elements()) {
        FavoriteData favorite;
        // A document of its own: one favourite of an odd shape must not cost the user the whole list.
        favorite.fromJson(JsonNode::parse(element.toStyledJson()).value_or(JsonNode()));
        if (!favorite.getFavoriteType().isEmpty())
            list.favorites << favorite;
    }
    return list;
}

} // namespace

HttpFavorite::HttpFavorite(QObject* parent)
    : FormClient({}, parent)
{
}

void HttpFavorite::getFavoriteList(int pageNo, int pageSize, const QString& searchText)
{
    m_pageNumber = pageNo;
    m_pageSize = pageSize;
    policy().timeout = listTimeout;
    const Form form = Form()
                          .number("pageNo", pageNo)
                          .number("pageSize", pageSize)
                          .id("version", listVersion)
                          .optionalText("searchText", searchText);
    post(CUrlInfo::getFavoriteListUrl(), form, &HttpFavorite::slot_getFavoriteListFinished);
}

void HttpFavorite::slot_getFavoriteListFinished(const FormReply& formReply)
{
    const ServiceReply reply(formReply, ServiceReply::MissingCode::IsSuccess);
    reply.logFailure({.badStatus = "HttpFavorite::slot_getFavoriteListFinished ERROR,获取收藏列表失败,statusCode=",
                      .badJson = "HttpFavorite::resolveGetFavoriteListJson Error,json解析失败,",
                      .timeout = "HttpFavorite::slot_getFavoriteListTimeOut(),请求收藏列表超时."});
    const auto [ok, list] = reply.read(resolveGetFavoriteListJson);
    emit signal_getFavoriteListFinished(ok, m_pageNumber, m_pageSize, list.totalCount, list.favorites);
}

void HttpFavorite::addFavorite(const FavoriteData& favorite)
{
    post(CUrlInfo::getFavoriteAddUrl(), Form().text("favoriteJson", favorite.toJson()),
         &HttpFavorite::slot_addFavoriteFinished);
}

void HttpFavorite::slot_addFavoriteFinished(const FormReply& formReply)
{
    const ServiceReply reply(formReply, ServiceReply::MissingCode::IsSuccess);
    reply.logFailure({.badStatus = "HttpFavorite::slot_addFavoriteFinished ERROR,添加收藏失败，http返回码为"});
    emit signal_addFavoriteFinished(reply.succeeded() || reply.code() == codeAlreadySaved);
}

void HttpFavorite::deleteFavorite(qint64 favoriteCode)
{
    m_favoriteCode = favoriteCode;
    post(CUrlInfo::getFavoriteRemoveUrl(), Form().number("favoriteCode", favoriteCode),
         &HttpFavorite::slot_deleteFavoriteFinished);
}

void HttpFavorite::slot_deleteFavoriteFinished(const FormReply& formReply)
{
    const ServiceReply reply(formReply, ServiceReply::MissingCode::IsSuccess);
    reply.logFailure({.badStatus = "HttpFavorite::slot_deleteFavoriteFinished ERROR,删除收藏失败，http返回码为"});
    emit signal_deleteFavoriteFinished(reply.succeeded(), m_favoriteCode);
}

#include "moc_HttpFavorite.cpp"
