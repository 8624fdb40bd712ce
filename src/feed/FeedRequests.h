// The request records that both feeds fill in the same way.
#pragma once

#include "data/DynamicRequestData.h"

#include <optional>

class FavoriteData;

/// Every list is fetched this many items at a time; a shorter page is the last.
constexpr int feedPageSize = 20;

/// In each of these, id is the page's own name for the item. It is not sent, and comes back with the result.
namespace FeedRequests {

DynamicRequestData list(const QString& lastId, int count = feedPageSize);
/// The page, counted from 1, of a list that is paged by position.
DynamicRequestData listByOffset(int page);
/// The page of topics after those that are loaded; nothing when the last page was short.
std::optional<DynamicRequestData> nextTopics(int loadedCount);
/// The posts of a user or of a topic.
DynamicRequestData postsOf(const QString& userOrTopicId, int reqType, const QString& lastId);
DynamicRequestData postById(const QString& statusId, const QString& statusUid, int commentCount);
DynamicRequestData comments(const QString& id, const QString& statusId, const QString& statusUid,
                            const QString& lastId);
DynamicRequestData counts(const QString& id, const QString& statusId, const QString& statusUid);

/// A post of the signed-in user without a card.
DynamicRequestData newPost(const QString& markup, const QStringList& picUrls, const QStringList& picSizes,
                           const QList<QSize>& picRects);
DynamicRequestData newComment(const QString& id, const QString& statusId, const QString& statusUid,
                              const QString& replyUid, const QString& replyNick, const QString& replyCommentId,
                              const QString& markup);
DynamicRequestData praise(const QString& id, const QString& statusId, const QString& statusUid,
                          const QString& ownerNick);
DynamicRequestData cancelPraise(const QString& id, const QString& statusId, const QString& statusUid);
DynamicRequestData deletePost(const QString& statusId);
DynamicRequestData deleteComment(const QString& id, const QString& statusId, const QString& statusUid,
                                 const QString& commentId);
FavoriteData favorite(const DynamicResponseData& post);

} // namespace FeedRequests
