#include "data/ContactDetailData.h"

#include "data/Birthday.h"

void ContactDetailData::setBirthday(const QString& birthday)
{
    m_birthday = parseBirthday(birthday);
    m_age = QString::number(ageInYears(m_birthday));
}
