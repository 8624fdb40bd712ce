// The argument of every feed request; each operation reads only the fields that it needs.
#pragma once

#include "data/CardKind.h"
#include "data/Field.h"
#include "data/LinkShareData.h"
#include "data/ServiceCardData.h"
#include "data/TopicShareData.h"
#include "data/VideoShareData.h"
#include "data/VoteShareData.h"

#include <QSize>
#include <QStringList>

class DynamicResponseData;

class DynamicRequestData
{
public:
    /// Whose posts a page request asks for.
    enum DynamicReqType : int { UserPageType = 0, TopicPageType = 2 };

    /// The author, text, pictures, location and card of a shown post, as a favourite saves them.
    static DynamicRequestData fromStatus(const DynamicResponseData& status);

    CardKind getCardKind() const { return toCardKind(m_infoType); }
    void setCardKind(CardKind kind) { m_infoType = static_cast<int>(kind); }
    /// The JSON text of the card that the kind names; empty without one.
    QString cardJson() const;

    /// The acting user.
    MURMEL_FIELD(QString, uid, Uid)
    MURMEL_FIELD(QString, nick, Nick)
    /// The text of a new post or comment, in the post markup.
    MURMEL_FIELD(QString, content, Content)
    /// Parallel lists: picture ids, byte counts in decimal and pixel sizes.
    MURMEL_FIELD(QStringList, picUrls, PicUrls)
    MURMEL_FIELD(QStringList, picSizes, PicSizes)
    MURMEL_FIELD(QList<QSize>, picRects, PicRects)
    MURMEL_FIELD(QString, topicId, TopicId)
    MURMEL_FIELD(TopicShareData, topicShare, TopicShare)
    MURMEL_FIELD(ServiceCardData, serviceCard, ServiceCard)
    MURMEL_FIELD(VideoShareData, videoShare, VideoShare)
    MURMEL_FIELD(VoteShareData, voteShare, VoteShare)
    MURMEL_FIELD(LinkShareData, linkShare, LinkShare)
    MURMEL_FIELD(QString, statusId, StatusId)
    /// The comment to delete or to answer; "0" is none.
    MURMEL_FIELD(QString, cmtId, CmtId, "0")
    /// Already joined by the caller.
    MURMEL_FIELD(QString, statusIds, StatusIds)
    MURMEL_FIELD(DynamicReqType, reqType, ReqType, UserPageType)
    /// The owner of the post, or the user whose page is asked for.
    MURMEL_FIELD(QString, statusUid, StatusUid)
    MURMEL_FIELD(QString, statusNick, StatusNick)
    /// The user whom a comment answers.
    MURMEL_FIELD(QString, replyUid, ReplyUid)
    MURMEL_FIELD(QString, replyNick, ReplyNick)
    MURMEL_FIELD(QString, count, Count)
    /// Counted from 1.
    MURMEL_FIELD(QString, page, Page)
    /// Never sent: it comes back with the result, so that the caller finds its pending request.
    MURMEL_FIELD(QString, requestKey, RequestKey)
    MURMEL_FIELD(QString, lastId, LastId)
    /// A CardKind.
    MURMEL_FIELD(int, infoType, InfoType)
    MURMEL_FIELD(QString, offset, Offset)
    MURMEL_FIELD(double, latitude, Latitude)
    MURMEL_FIELD(double, longitude, Longitude)
    /// Province, city and district, joined by ";".
    MURMEL_FIELD(QString, areaName, AreaName)
    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(bool, isForum, IsForum)
};

Q_DECLARE_METATYPE(DynamicRequestData)
Q_DECLARE_METATYPE(DynamicRequestData::DynamicReqType)
