// One post, comment or notice of the feed; each kind fills its own share of the fields.
#pragma once

#include "data/AddressData.h"
#include "data/CardKind.h"
#include "data/CommentData.h"
#include "data/Field.h"
#include "data/LinkShareData.h"
#include "data/PraiseData.h"
#include "data/ServiceCardData.h"
#include "data/TopicShareData.h"
#include "data/VideoShareData.h"
#include "data/VoteShareData.h"

#include <QSize>
#include <QStringList>

class DynamicResponseData
{
public:
    bool operator==(const DynamicResponseData& other) const
    {
        return m_statusId == other.m_statusId && m_noticeId == other.m_noticeId;
    }

    CardKind getCardKind() const { return toCardKind(m_infoType.toInt()); }
    void setCardKind(CardKind kind) { m_infoType = QString::number(static_cast<int>(kind)); }
    /// Fills the card that the kind names from its JSON text.
    void readCard(const QString& json);

    /// The post, or the post that a notice or comment is about.
    MURMEL_FIELD(QString, statusId, StatusId)
    /// The owner of the post that a notice or comment is about.
    MURMEL_FIELD(QString, statusUid, StatusUid)
    MURMEL_FIELD(QString, noticeId, NoticeId)
    MURMEL_FIELD(QString, commentId, CommentId)
    /// The author; of a notice, the user who acted.
    MURMEL_FIELD(QString, uid, Uid)
    MURMEL_FIELD(QString, nick, Nick)
    MURMEL_FIELD(QString, content, Content)
    /// Milliseconds since the epoch, in decimal.
    MURMEL_FIELD(QString, createTime, CreateTime)
    MURMEL_FIELD(qint64, latestStatusId, LatestStatusId)
    MURMEL_FIELD(int, countComment, CountComment)
    MURMEL_FIELD(qint64, readCount, ReadCount)
    MURMEL_FIELD(QString, comment, Comment)
    MURMEL_FIELD(QStringList, pictureIds, PictureIds)
    MURMEL_FIELD(AddressData, address, Address)
    /// Province, city and district, joined by ";".
    MURMEL_FIELD(QString, areaName, AreaName)
    MURMEL_FIELD(QList<PraiseData>, praiseList, PraiseList)
    /// The comments that come with a post in a list.
    MURMEL_FIELD(QList<CommentData>, commentDataList, CommentDataList)
    MURMEL_FIELD(QString, noticeType, NoticeType)
    /// The signed-in user likes the post.
    MURMEL_FIELD(bool, praiseFlag, PraiseFlag)
    MURMEL_FIELD(int, countPraise, CountPraise)
    /// Byte counts in decimal.
    MURMEL_FIELD(QStringList, pictureSizes, PictureSizes)
    /// Pixel sizes.
    MURMEL_FIELD(QList<QSize>, pictureRects, PictureRects)
    MURMEL_FIELD(TopicShareData, topicShare, TopicShare)
    MURMEL_FIELD(ServiceCardData, serviceCard, ServiceCard)
    MURMEL_FIELD(VideoShareData, videoShare, VideoShare)
    MURMEL_FIELD(VoteShareData, voteShare, VoteShare)
    MURMEL_FIELD(LinkShareData, linkShare, LinkShare)
    /// The comment answered ("0" is none), and its author.
    MURMEL_FIELD(QString, replyCMTId, ReplyCMTId)
    MURMEL_FIELD(QString, replyUid, ReplyUid)
    MURMEL_FIELD(QString, replyNick, ReplyNick)
    /// A CardKind in decimal.
    MURMEL_FIELD(QString, infoType, InfoType)
    /// Of the author; only favourites have them.
    MURMEL_FIELD(QString, photoName, PhotoName)
    MURMEL_FIELD(QString, employeeCode, EmployeeCode)
    /// The comments of a post that was asked for alone.
    MURMEL_FIELD(QList<DynamicResponseData>, commentDynamicList, CommentDynamicList)
    /// The post came from the reply's pinned posts.
    MURMEL_FIELD(bool, isSticky, IsSticky)
    /// What the notice is about is gone.
    MURMEL_FIELD(bool, deleted, Deleted)
    MURMEL_FIELD(QString, title, Title)
    MURMEL_FIELD(bool, isForum, IsForum)
    MURMEL_FIELD(bool, essense, Essense)
    /// The id of the first topic; "-1" when the post has none.
    MURMEL_FIELD(QString, topics, Topics)
    /// The forum shows the sticky marker.
    MURMEL_FIELD(bool, stickDisplay, StickDisplay)
    MURMEL_FIELD(int, audited, Audited)
    MURMEL_FIELD(QString, topicName, TopicName)
};

Q_DECLARE_METATYPE(DynamicResponseData)
