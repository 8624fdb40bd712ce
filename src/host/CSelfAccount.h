// The signed-in account. The host creates it, and the meaning of the texts and flags is the host's.
#pragma once

#include "data/Field.h"

#include <QString>

class CSelfAccount
{
    MURMEL_FIELD(QString, domain, Domain)
    MURMEL_FIELD(QString, userId, UserId)
    MURMEL_FIELD(QString, companyCode, CompanyCode)
    MURMEL_FIELD(bool, flagA, FlagA)
    MURMEL_FIELD(QString, textA, TextA)
    MURMEL_FIELD(QString, textB, TextB)
    MURMEL_FIELD(bool, flagB, FlagB)
    MURMEL_FIELD(bool, flagC, FlagC)
    MURMEL_FIELD(bool, flagD, FlagD)
    MURMEL_FIELD(bool, flagE, FlagE)
    MURMEL_FIELD(bool, flagF, FlagF)
};
