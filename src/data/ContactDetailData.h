// A contact's birthday and age.
#pragma once

#include "data/Field.h"

#include <QDate>

class ContactDetailData
{
public:
    /// From "yyyy-M-d"; anything else counts as born today.
    void setBirthday(const QString& birthday);

    MURMEL_READ_FIELD(QDate, birthday, Birthday)
    MURMEL_READ_FIELD(QString, age, Age)
};
