#include "data/CommentRecord.h"

DynamicResponseData commentRecord(const CommentData& comment)
{
    DynamicResponseData record;
    record.setCommentId(comment.getId());
    record.setComment(comment.getComment());
    record.setCreateTime(comment.getCreate());
    record.setUid(comment.getReplyUid());
    record.setNick(comment.getReplyNick());
    record.setReplyCMTId(comment.getReplyCMTId());
    const bool answersComment = comment.getReplyCMTId() != QLatin1String("0");
    if (answersComment) {
        record.setReplyUid(comment.getUid());
        record.setReplyNick(comment.getNick());
    }
    return record;
}
