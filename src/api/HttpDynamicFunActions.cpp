// The calls that publish, comment and like, and that take each of these back.
#include "api/HttpDynamicFun.h"

#include "api/FeedValues.h"
#include "api/PostParsers.h"
#include "api/ServiceReply.h"
#include "common/CUrlInfo.h"
#include "http/Form.h"
#include "http/HttpStatus.h"

namespace {

// The status id that stands for no post; deleteDynamic() sends nothing for it.
constexpr auto noStatus = "0";

/// Empty entries at the front are dropped.
QString commaList(const QStringList& entries)
{
    // The comma depends on the list so far, not on the entry. From "", "a", "", "b" the list grows
    // as "", "a", "a,", "a,,b": the first empty entry vanishes, while the later one keeps its
    // place.
    QString list;
    for (const QString& entry : entries)
        list += list.isEmpty() ? entry : u',' + entry;
    return list;
}

// Flattens each size to width, then height: 640x480 and 100x50 give "640,480,100,50". A reader has
// to take the numbers in pairs.
QString commaList(const QList<QSize>& sizes)
{
    QStringList sides;
    for (const QSize& size : sizes)
        sides << QString::number(size.width()) << QString::number(size.height());
    return commaList(sides);
}

/// The service takes no video cards from this client.
bool hasPublishableCard(const DynamicRequestData& data)
{
    return data.getCardKind() != CardKind::None && data.getCardKind() != CardKind::Video;
}

Form publishForm(const DynamicRequestData& data)
{
    Form form = Form()
                    .text("nick", data.getNick())
                    .optionalId("topicId", data.getTopicId())
                    .optionalText("content", data.getContent())
                    .optionalText("title", data.getTitle());
    // The lists themselves are tested here, whereas "picRects" is judged by its joined text.
    if (!data.getPicUrls().isEmpty())
        form.id("picUrls", commaList(data.getPicUrls()));
    if (!data.getPicSizes().isEmpty())
        form.id("picSizes", commaList(data.getPicSizes()));
    form.optionalId("picRects", commaList(data.getPicRects()));
    // Type 0 sends neither field. Any other type sends both, and "info" is empty when the card is
    // missing or a video, so "type" can arrive without a card.
    if (data.getInfoType() != 0)
        form.number("type", data.getInfoType()).text("info", hasPublishableCard(data) ? data.cardJson() : QString());
    return form;
}

// The writer's fields, common to new posts and new comments.
DynamicResponseData writtenBy(const DynamicRequestData& data)
{
    DynamicResponseData record;
    record.setUid(data.getUid());
    record.setNick(data.getNick());
    return record;
}

// Built from the request because the slot has only the reply at hand. The card is copied under the
// same test that publishForm() uses, so a video card that was not sent does not show up in the
// local record either.
DynamicResponseData pendingPost(const DynamicRequestData& data)
{
    DynamicResponseData post = writtenBy(data);
    post.setTitle(data.getTitle());
    post.setContent(data.getContent());
    post.setTopics(data.getTopicId());
    post.setPictureIds(data.getPicUrls());
    post.setPictureSizes(data.getPicSizes());
    post.setPictureRects(data.getPicRects());
    // The reply says nothing of an audit, and the forum would mark every new post as waiting.
    post.setAudited(FeedValues::auditApproved);
    if (hasPublishableCard(data))
        copyCard(data, post);
    return post;
}

// Here the writer is the uid and nick, and the addressee is the reply uid and reply nick. The form
// in commentDynamic() has the nicks the other way round, so the two must not be filled from each
// other.
DynamicResponseData pendingComment(const DynamicRequestData& data)
{
    DynamicResponseData comment = writtenBy(data);
    comment.setComment(data.getContent());
    comment.setStatusUid(data.getStatusUid());
    comment.setReplyCMTId(data.getCmtId());
    comment.setReplyUid(data.getReplyUid());
    comment.setReplyNick(data.getReplyNick());
    return comment;
}

// "ok" tells whether the result could be read. A failure need not come with a refusal from the
// service, and then Unreadable is reported.
int resultCode(bool ok, const ServiceReply& reply)
{
    return ok ? FeedCode::Success : reply.refusalOr(FeedCode::Unreadable);
}

// The result mixes two kinds of code. Statuses 200 and 302 leave the verdict to the reply's
// content, 413 becomes TooLong, and another status is passed on as it is, so a 500 is reported as
// 500.
int publishCode(bool ok, const ServiceReply& reply)
{
    switch (reply.httpStatus()) {
    case HttpStatus::Ok:
    case HttpStatus::Found:
        return resultCode(ok, reply);
    case HttpStatus::PayloadTooLarge:
        return FeedCode::TooLong;
    default:
        return reply.httpStatus();
    }
}

int praiseCountOf(const JsonNode& root)
{
    return root["countPraise"].toInt();
}

} // namespace

void HttpDynamicFun::publishDynamic(const DynamicRequestData& data, int nSendReqType)
{
    // Has to be set before the post, since the slot completes this record.
    m_pending = pendingPost(data);
    post(CUrlInfo::getPublishDynamicUrl(), publishForm(data), nSendReqType,
         &HttpDynamicFun::slot_publishDynamicFinished, NamesClientType);
}

void HttpDynamicFun::slot_publishDynamicFinished(const ServiceReply& reply)
{
    // bind_front stores a copy of the pending record and hands it to the parser ahead of the
    // reply's data.
    const auto [ok, record] = reply.readData(std::bind_front(parsePublishDynamic, m_pending));
    emit signal_publishDynamicDone(ok, publishCode(ok, reply), m_sendReqType, record);
}

void HttpDynamicFun::deleteDynamic(const DynamicRequestData& data, int nSendReqType)
{
    m_statusId = data.getStatusId();
    // No call is made, so no "ended" will come to delete the object; it has to do so itself. No
    // result signal is emitted either.
    if (m_statusId == noStatus) {
        deleteLater();
        return;
    }
    const Form form = Form().id("statusUid", data.getStatusUid()).id("statusId", m_statusId);
    // Deleting keeps dispatch() from recording PostDeleted as a refusal, in line with
    // parseDeleteDynamic(), which takes that code as success.
    post(CUrlInfo::getDeleteDynamicUrl(), form, nSendReqType, &HttpDynamicFun::slot_DeleteDynamicFinished, Deleting);
}

void HttpDynamicFun::slot_DeleteDynamicFinished(const ServiceReply& reply)
{
    parseDeleteDynamic(reply);
}

void HttpDynamicFun::parseDeleteDynamic(const ServiceReply& reply)
{
    // A post that is gone already counts as deleted.
    emit signal_deleteDynamicDone(reply.succeeded() || reply.code() == FeedCode::PostDeleted, m_statusId,
                                  m_sendReqType);
}

void HttpDynamicFun::commentDynamic(const DynamicRequestData& data, int nSendReqType)
{
    // The request key goes back to the caller with the result, so that it can match the two.
    m_id = data.getRequestKey();
    m_statusId = data.getStatusId();
    m_pending = pendingComment(data);
    // For the service, "uid" and "nick" are the addressee and "replyNick" is the writer.
    const Form form = Form()
                          .id("statusId", m_statusId)
                          .id("statusUid", data.getStatusUid())
                          .id("uid", data.getReplyUid())
                          .text("nick", data.getReplyNick())
                          .id("replyCMTId", data.getCmtId())
                          .text("replyNick", data.getNick())
                          .text("comment", data.getContent());
    post(CUrlInfo::getCommentDynamicUrl(), form, nSendReqType, &HttpDynamicFun::slot_commentDynamicFinished,
         NamesClientType);
}

void HttpDynamicFun::slot_commentDynamicFinished(const ServiceReply& reply)
{
    const auto [ok, record] = reply.readData(std::bind_front(parseCommentDynamic, m_pending));
    // Unlike publishCode(), this translates only 413. A 500 gives the service's refusal or
    // Unreadable, not 500.
    const int code = reply.httpStatus() == HttpStatus::PayloadTooLarge ? FeedCode::TooLong : resultCode(ok, reply);
    emit signal_commentDynamicDone(ok, code, m_sendReqType, m_id, m_statusId, record);
}

void HttpDynamicFun::deleteComment(const DynamicRequestData& data, int nSendReqType)
{
    m_id = data.getRequestKey();
    m_statusId = data.getStatusId();
    const Form form =
        Form().id("statusUid", data.getStatusUid()).id("statusId", m_statusId).id("cmtId", data.getCmtId());
    post(CUrlInfo::getDeleteCommentUrl(), form, nSendReqType, &HttpDynamicFun::slot_deleteCommentFinished);
}

void HttpDynamicFun::slot_deleteCommentFinished(const ServiceReply& reply)
{
    // The code is passed on as received; CommentNotDeleted stands in only when the reply has none.
    // Success is judged separately.
    const int code = reply.code().value_or(FeedCode::CommentNotDeleted);
    emit signal_deleteCommentDone(reply.succeeded(), code, m_statusId, m_id, m_sendReqType);
}

void HttpDynamicFun::praiseDynamic(const DynamicRequestData& data, int nSendReqType)
{
    m_id = data.getRequestKey();
    m_statusId = data.getStatusId();
    const Form form = Form()
                          .id("statusId", m_statusId)
                          .text("praiseNick", data.getNick())
                          .id("bePraiseUid", data.getStatusUid())
                          .text("bePraiseNick", data.getStatusNick());
    post(CUrlInfo::getPraiseDynamicUrl(), form, nSendReqType, &HttpDynamicFun::slot_praiseDynamicFinished,
         NamesClientType);
}

void HttpDynamicFun::slot_praiseDynamicFinished(const ServiceReply& reply)
{
    // The id and the count are read from the root of the reply, hence read() and not readData().
    const auto [ok, praise] =
        reply.read([](const JsonNode& root) { return std::pair(FeedValues::id(root["id"]), praiseCountOf(root)); });
    const auto& [praiseId, count] = praise;
    emit signal_praiseDynamicDone(ok, resultCode(ok, reply), m_id, m_statusId, m_sendReqType, praiseId, count);
}

void HttpDynamicFun::cancelPraise(const DynamicRequestData& data, int nSendReqType)
{
    m_id = data.getRequestKey();
    m_statusId = data.getStatusId();
    const Form form = Form().id("statusId", m_statusId).id("statusUid", data.getStatusUid());
    // Sent as a plain call, without the "clientType" header that praiseDynamic() asks for.
    post(CUrlInfo::getCancelPraiseUrl(), form, nSendReqType, &HttpDynamicFun::slot_cancelPraiseFinished);
}

void HttpDynamicFun::slot_cancelPraiseFinished(const ServiceReply& reply)
{
    // The count comes from the same root field as for a new like.
    const auto [ok, count] = reply.read(praiseCountOf);
    emit signal_cancelPraiseDone(ok, resultCode(ok, reply), m_id, m_statusId, m_sendReqType, count);
}
