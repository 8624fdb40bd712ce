// The details of a vote.
#pragma once

#include "data/Field.h"
#include "data/VoteOptionData.h"

class VoteInfoData
{
    MURMEL_FIELD(qint64, endTime, EndTime)
    MURMEL_FIELD(qint64, createTime, CreateTime)
    MURMEL_FIELD(int, voteType, VoteType)
    MURMEL_FIELD(bool, sharingMode, SharingMode)
    MURMEL_FIELD(int, partakeNum, PartakeNum)
    MURMEL_FIELD(QString, voteTitle, VoteTitle)
    MURMEL_FIELD(QString, voteId, VoteId)
    /// The creator.
    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, userName, UserName)
    MURMEL_FIELD(qint8, voteSubType, VoteSubType)
    /// The kind of the options' content.
    MURMEL_FIELD(qint8, voteResType, VoteResType)
    MURMEL_FIELD(int, voteStatus, VoteStatus)
    /// The service's result code.
    MURMEL_FIELD(int, code, Code)
    /// The signed-in user has voted.
    MURMEL_FIELD(bool, userSubStatus, UserSubStatus)
    MURMEL_FIELD(QString, companyCode, CompanyCode)
    MURMEL_FIELD(int, voteNum, VoteNum)
    MURMEL_FIELD(bool, anonYmous, AnonYmous)
    /// The options, in the server's order.
    MURMEL_FIELD(QList<VoteOptionData>, sublist, Sublist)
};

Q_DECLARE_METATYPE(VoteInfoData)
