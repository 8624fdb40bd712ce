// A user who likes a post.
#pragma once

#include "data/Field.h"

class PraiseData
{
    MURMEL_FIELD(QString, uid, Uid)
    MURMEL_FIELD(QString, nick, Nick)
};
