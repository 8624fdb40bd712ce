// The numbers that travel with the results of feed calls.
#pragma once

/// Which feed made a call: the "nSendReqType" that every result echoes.
namespace SendReqType {
enum : int { Moments = 0, Forum = 1 };
} // namespace SendReqType

/// The "code" of the feed service, and the codes that the client reports in its place.
namespace FeedCode {
enum : int {
    CommentNotDeleted = -1, ///< The client's: deleting a comment got no usable answer.
    Success = 0,
    Blocked = 1024,
    Unreadable = 10001, ///< The client's: no usable answer.
    PostDeleted = 10002,
    TooLong = 10003,
    AlreadyPraised = 10005,
    NotPraised = 10006,
    CommentDeleted = 10007,
    PostedAnyway = 10008,
    SensitiveWords = 10013,
    NoSuchBoard = 10014,
    BoardForbidden = 10015,
    CommentForbidden = 10016,
    OverPostingLimit = 10017,
    NotAudited = 10018,
};
} // namespace FeedCode
