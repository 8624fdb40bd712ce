/*
 * Keeps the favorites of each user in m_favorites and answers the requests to add, list and remove
 * them. All three handlers pick the list by the user of the request, so nobody reaches another's
 * favorites. New ones go to the front, which makes the list run from newest to oldest, and the
 * search is applied before the page is cut. One counter numbers the favorites of all users.
 */
#include "services/social/FavoriteService.h"

#include "services/Company.h"
#include "services/Seed.h"
#include "services/social/Protocol.h"

#include <QJsonDocument>

#include <algorithm>

namespace standin {
namespace {

enum Code { AlreadySaved = 1, Rejected = 2 };

bool mentions(const QJsonObject& favorite, const QString& searchText)
{
    const QJsonObject content = favorite["content"].toObject();
    // Looks at the top-level values of the content only. Numbers and nested objects turn into
    // empty strings here and cannot match; an empty search text matches every favorite.
    return searchText.isEmpty() || std::any_of(content.begin(), content.end(), [&](const QJsonValue& value) {
               return value.toString().contains(searchText, Qt::CaseInsensitive);
           });
}

} // namespace

FavoriteService::FavoriteService(Server& server, const Company& company)
    : m_company(company)
{
    server.route("/favorite/addUrl", this, &FavoriteService::add);
    server.route("/favorite/getlisturl", this, &FavoriteService::list);
    server.route("/favorite/removeUrl", this, &FavoriteService::remove);
}

Reply FavoriteService::list(const Request& request) const
{
    QList<QJsonObject> found;
    // value() gives an empty list for a user without favorites and, unlike operator[], adds no
    // entry, which this const method could not do.
    for (const QJsonObject& favorite : m_favorites.value(m_company.userOf(request))) {
        if (mentions(favorite, request.field("searchText")))
            found << favorite;
    }
    const QList<QJsonObject> page = pageOf(found, numberIn(request, "pageNo"), pageSizeIn(request, "pageSize"));
    // The total counts all matches, not those on the page: with 23 matches and pages of 10 it
    // stays 23.
    return done({{"totalCount", found.size()}, {"favoriteList", jsonArray(page, std::identity())}});
}

Reply FavoriteService::add(const Request& request)
{
    QJsonObject favorite = QJsonDocument::fromJson(request.field("favoriteJson").toUtf8()).object();
    // Unreadable JSON becomes an empty object and is refused here as well.
    if (favorite.value("favoriteType").toString().isEmpty() || !favorite.value("content").isObject())
        return coded(Rejected);

    // The list names the author beside the user id that the client has sent.
    QJsonObject content = favorite.value("content").toObject();
    if (const QString author = content.value("creater").toString(); !author.isEmpty()) {
        content["nickName"] = m_company.nameOf(author);
        content["photoName"] = m_company.photoOf(author);
    }

    QList<QJsonObject>& saved = m_favorites[m_company.userOf(request)];
    // Compared only after the author's name and photo are filled in, because the saved contents
    // have them too; the bare content from the client would not equal its saved copy.
    if (std::any_of(saved.cbegin(), saved.cend(), [&](const QJsonObject& one) { return one["content"] == content; }))
        return coded(AlreadySaved);

    favorite["content"] = content;
    // Code and time are set here and replace whatever the client sent under these names.
    favorite["favoriteCode"] = ++m_lastCode;
    favorite["createTime"] = now();
    saved.prepend(favorite);
    return done();
}

Reply FavoriteService::remove(const Request& request)
{
    QList<QJsonObject>& saved = m_favorites[m_company.userOf(request)];
    const auto favorite = std::find_if(saved.begin(), saved.end(), [&](const QJsonObject& one) {
        // A code from another user's list is not found here and is answered with Rejected.
        return one["favoriteCode"] == numberIn(request, "favoriteCode");
    });
    if (favorite == saved.end())
        return coded(Rejected);
    saved.erase(favorite);
    return done();
}

} // namespace standin
