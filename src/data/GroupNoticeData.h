// What a stored group notice says; each type of notice fills its own fields.
#pragma once

#include "data/Field.h"
#include "data/SubMessageData.h"

class GroupNoticeData
{
    MURMEL_FIELD(QString, type, Type)
    MURMEL_FIELD(bool, sys, Sys)
    MURMEL_FIELD(QList<SubMessageData>, invitees, Invitees)
    MURMEL_FIELD(QString, quitId, QuitId)
    MURMEL_FIELD(QString, quitNick, QuitNick)
    MURMEL_FIELD(QString, subject, Subject)
    MURMEL_FIELD(QString, trId, TrId)
    MURMEL_FIELD(QString, trNick, TrNick)
    MURMEL_FIELD(bool, qr, Qr)
    MURMEL_FIELD(QString, shareId, ShareId)
    MURMEL_FIELD(QString, shareNick, ShareNick)
    MURMEL_FIELD(bool, vld, Vld)
    MURMEL_FIELD(bool, wm, Wm)
    MURMEL_FIELD(bool, in, In)
};
