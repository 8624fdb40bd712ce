#include "services/Request.h"

#include <optional>

namespace standin {
namespace {

std::optional<QByteArray> findValue(const QByteArray& pairs, char separator, const QByteArray& name)
{
    const QByteArray prefix = name + '=';
    for (const QByteArray& pair : pairs.split(separator)) {
        if (pair.trimmed().startsWith(prefix))
            return pair.mid(pair.indexOf('=') + 1);
    }
    return std::nullopt;
}

QString formValue(const QByteArray& form, const QByteArray& name)
{
    QByteArray value = findValue(form, '&', name).value_or(QByteArray());
    return QString::fromUtf8(QByteArray::fromPercentEncoding(value.replace('+', ' ')));
}

} // namespace

QString Request::field(const QByteArray& name) const
{
    return formValue(body, name);
}

bool Request::hasField(const QByteArray& name) const
{
    return findValue(body, '&', name).has_value();
}

QString Request::queryItem(const QByteArray& name) const
{
    return formValue(query, name);
}

QString Request::cookie(const QByteArray& name) const
{
    return QString::fromLatin1(findValue(header("Cookie"), ';', name).value_or(QByteArray()));
}

} // namespace standin
