#include "data/Birthday.h"

#include <utility>

namespace {

constexpr char birthdayFormat[] = "yyyy-M-d";

} // namespace

QDate parseBirthday(const QString& text)
{
    const QDate date = QDate::fromString(text, birthdayFormat);
    return date.isValid() ? date : QDate::currentDate();
}

QString birthdayText(const QDate& birthday)
{
    return birthday.toString(birthdayFormat);
}

int ageInYears(const QDate& birthday, const QDate& today)
{
    const bool stillToCome = std::pair(today.month(), today.day()) < std::pair(birthday.month(), birthday.day());
    return qMax(0, today.year() - birthday.year() - (stillToCome ? 1 : 0));
}
