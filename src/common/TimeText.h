// How a time reads when seen from another. CommonFun's time texts call these with the current time.
#pragma once

#include <QString>

class QDateTime;

namespace TimeText {

QString chat(const QDateTime& time, const QDateTime& now);
QString relative(const QDateTime& time, const QDateTime& now);
QString shortDate(const QDateTime& time, const QDateTime& now);
QString dateAndTime(const QDateTime& time, const QDateTime& now);

} // namespace TimeText
