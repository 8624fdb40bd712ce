#include "http/Form.h"

#include <QUrl>

namespace {

QString encodeText(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString encodeId(const QString& value)
{
    constexpr uchar lastAscii = 0x7f;
    QByteArray encoded;
    for (const char byte : value.toUtf8()) {
        if (byte == '&' || static_cast<uchar>(byte) > lastAscii)
            encoded += QByteArray(1, byte).toPercentEncoding();
        else
            encoded += byte;
    }
    return QString::fromLatin1(encoded);
}

} // namespace

Form& Form::id(const char* name, const QString& value)
{
    return append(name, encodeId(value));
}

Form& Form::text(const char* name, const QString& value)
{
    return append(name, encodeText(value));
}

Form& Form::textList(const char* name, const QStringList& values, QChar separator)
{
    QStringList encoded;
    for (const QString& value : values)
        encoded << encodeText(value);
    return append(name, encoded.join(separator));
}

Form& Form::number(const char* name, qint64 value)
{
    return append(name, QString::number(value));
}

Form& Form::flag(const char* name, bool value)
{
    return append(name, value ? "true" : "false");
}

Form& Form::optionalId(const char* name, const QString& value)
{
    return value.isEmpty() ? skip() : id(name, value);
}

Form& Form::optionalText(const char* name, const QString& value)
{
    return value.isEmpty() ? skip() : text(name, value);
}

Form& Form::closeGap()
{
    m_needsSeparator = !m_body.isEmpty();
    return *this;
}

Form& Form::append(const char* name, const QString& encodedValue)
{
    if (m_needsSeparator)
        m_body += u'&';
    m_body += QLatin1String(name) + u'=' + encodedValue;
    m_needsSeparator = true;
    return *this;
}

Form& Form::skip()
{
    m_needsSeparator = true;
    return *this;
}
