#include "api/StatusReader.h"

#include "api/FeedValues.h"
#include "data/CommentRecord.h"
#include "data/JsonFields.h"

namespace {

using Record = DynamicResponseData;
using FeedValues::id;
using FeedValues::text;

constexpr auto noTopic = "-1";

/// Cards and addresses are written by other users' clients. A bad one stays empty without spoiling the list.
QString embeddedJson(const JsonNode& node)
{
    return node.isString() ? node.toText() : QString();
}

void readCard(Record& record, const JsonNode& info)
{
    record.readCard(embeddedJson(info));
}

void readPraises(Record& record, const JsonNode& praises)
{
    static const JsonFields<PraiseData> fields{
        {"uid", &PraiseData::setUid, text},
        {"nick", &PraiseData::setNick, text},
    };
    record.setPraiseList(fields.readList(praises));
}

QList<CommentData> readComments(const JsonNode& comments)
{
    static const JsonFields<CommentData> fields{
        {"_id", &CommentData::setId, id},
        {"uid", &CommentData::setUid, text},
        {"nick", &CommentData::setNick, text},
        {"comment", &CommentData::setComment, text},
        {"create", &CommentData::setCreate, FeedValues::time},
        {"replyCMTId", &CommentData::setReplyCMTId, id},
        {"replyUid", &CommentData::setReplyUid, text},
        {"replyNick", &CommentData::setReplyNick, text},
    };
    return fields.readList(comments);
}

void readPictures(Record& record, const JsonNode& pictures)
{
    QStringList ids;
    QStringList byteCounts;
    QList<QSize> rects;
    for (const JsonNode& picture : pictures.elements()) {
        const QSize rect(picture["width"].toInt(), picture["height"].toInt());
        ids << text(picture["photoid"]);
        byteCounts << text(picture["size"]);
        // An unknown size keeps its place, or the later pictures would each get their neighbour's.
        rects << (rect.isEmpty() ? QSize() : rect);
    }
    record.setPictureIds(ids);
    record.setPictureSizes(byteCounts);
    record.setPictureRects(rects);
}

void readLocation(Record& record, const JsonNode& status)
{
    AddressData location;
    location.setLatitude(status["lat"].toDouble());
    location.setLongitude(status["lng"].toDouble());
    if (const auto address = JsonNode::parseObject(embeddedJson(status["address"]))) {
        const QStringList area{text((*address)["province"]), text((*address)["city"]), text((*address)["district"])};
        location.setAddress(area.join(QString()));
        record.setAreaName(area.join(u';'));
    }
    record.setAddress(location);
}

QString firstTopic(const JsonNode& topics)
{
    if (topics.isNull())
        return {};
    const QVector<JsonNode> ids = topics.elements();
    if (ids.isEmpty())
        return noTopic;
    return ids.first().isString() ? text(ids.first()) : id(ids.first());
}

void readBody(Record& record, const JsonNode& status)
{
    static const JsonFields<Record> fields{
        {"uid", &Record::setUid, text},
        {"nick", &Record::setNick, text},
        {"content", &Record::setContent, text},
        {"create", &Record::setCreateTime, FeedValues::time},
        {"praiseFlag", &Record::setPraiseFlag, FeedValues::isOne},
        {"audited", &Record::setAudited,
         [](const JsonNode& node) { return node.isNull() ? FeedValues::auditApproved : node.toInt(); }},
        {"pictures", readPictures},
    };
    fields.read(status, record);
    readLocation(record, status);
}

} // namespace

DynamicResponseData readStatus(const JsonNode& status, StatusKeys keys)
{
    static const JsonFields<Record> commonFields{
        {"_id", &Record::setStatusId, id},
        {"countComment", &Record::setCountComment},
        {"readCount", &Record::setReadCount},
        {"countPraise", &Record::setCountPraise},
        {"type", &Record::setInfoType, id},
        {"info", readCard},
        {"praises", readPraises},
    };
    Record record = commonFields.read(status);
    if (keys & StatusKey::Body)
        readBody(record, status);
    if (keys & StatusKey::Audited)
        record.setAudited(status["audited"].toInt());
    if (keys & StatusKey::Title)
        record.setTitle(text(status["title"]));
    if (keys & StatusKey::IsForum)
        record.setIsForum(status["isForum"].toBool());
    if (keys & StatusKey::Essence)
        record.setEssense(status["essense"].toBool());
    if (keys & StatusKey::Topic) {
        record.setTopicName(text(status["topicName"]));
        record.setTopics(firstTopic(status["topics"]));
    }
    if (keys & StatusKey::Comments)
        record.setCommentDataList(readComments(status["comments"]));
    return record;
}

QList<DynamicResponseData> readCommentRecords(const JsonNode& comments)
{
    QList<Record> records;
    for (const CommentData& comment : readComments(comments))
        records << commentRecord(comment);
    return records;
}

QList<DynamicResponseData> readNotices(const JsonNode& notices)
{
    static const JsonFields<Record> fields{
        {"_id", &Record::setNoticeId, id},
        {"statusId", &Record::setStatusId, id},
        {"statusUid", &Record::setStatusUid, text},
        {"cmtId", &Record::setCommentId, id},
        {"type", &Record::setNoticeType, id},
        {"from", &Record::setUid, text},
        {"fnick", &Record::setNick, text},
        {"uid", &Record::setReplyUid, text},
        {"nick", &Record::setReplyNick, text},
        {"content", &Record::setContent, text},
        {"comment", &Record::setComment, text},
        {"create", &Record::setCreateTime, FeedValues::time},
        {"deleted", &Record::setDeleted},
        {"statusType", &Record::setInfoType, [](const JsonNode& node) { return QString::number(text(node).toInt()); }},
        {"info", readCard},
        {"picture", &Record::setPictureIds,
         [](const JsonNode& node) { return node.isNull() ? QStringList() : QStringList(text(node["photoid"])); }},
    };
    return fields.readList(notices);
}
