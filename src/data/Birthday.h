// The one rule that reads a birthday and tells the age.
#pragma once

#include <QDate>

/// From "yyyy-M-d"; today when the text is no such date.
QDate parseBirthday(const QString& text);
QString birthdayText(const QDate& birthday);
/// In whole years; 0 for a date in the future.
int ageInYears(const QDate& birthday, const QDate& today = QDate::currentDate());
