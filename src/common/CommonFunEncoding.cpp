#include "common/CommonFun.h"

#include "common/PinyinTables.h"

#include <QCryptographicHash>
#include <QTextCodec>
#include <QUuid>

namespace {

constexpr uchar firstGbkLeadByte = 0x81;

QString hexDigest(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), algorithm).toHex().toUpper());
}

/// Null where the Qt build carries no GBK codec: then nothing converts.
const QTextCodec* gbkCodec()
{
    static const QTextCodec* const codec = QTextCodec::codecForName("GBK");
    return codec;
}

bool isAsciiLetterOrDigit(QChar character)
{
    return character <= QChar('z') && character.isLetterOrNumber();
}

/// Moves a character half-way round the group of characters that it belongs to.
QChar scrambled(QChar character)
{
    static constexpr std::pair<char16_t, char16_t> groups[] = {{'0', '9'}, {':', '@'}, {'A', 'Z'},
                                                               {'[', '`'}, {'a', 'z'}, {'{', '\x7F'}};
    const char16_t code = character.unicode();
    for (const auto& [first, last] : groups) {
        const int size = last - first + 1;
        if (code >= first && code <= last)
            return QChar(first + (code - first + size / 2) % size);
    }
    return character;
}

} // namespace

QString CommonFun::md5Hex(const QString& text)
{
    return hexDigest(text, QCryptographicHash::Md5);
}

QString CommonFun::sha1Hex(const QString& text)
{
    return hexDigest(text, QCryptographicHash::Sha1);
}

QString CommonFun::newUuidText()
{
    const QByteArray bytes = QUuid::createUuid().toRfc4122();
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString CommonFun::nextSequenceText()
{
    static quint64 counter = 0;
    return QString::number(counter++);
}

QString CommonFun::nextRequestId()
{
    return "impc" + nextSequenceText();
}

// The codec puts a substitute in place of what it cannot convert. Converting back tells the two apart.
std::string CommonFun::wideToLocal8Bit(const std::wstring& text)
{
    const QTextCodec* const codec = gbkCodec();
    if (!codec)
        return {};
    QByteArray result;
    for (const QChar character : QString::fromWCharArray(text.c_str())) {
        const QByteArray bytes = codec->fromUnicode(&character, 1);
        if (codec->toUnicode(bytes) != character)
            break;
        result += bytes;
    }
    return result.toStdString();
}

std::wstring CommonFun::local8BitToWide(const std::string& bytes)
{
    const QTextCodec* const codec = gbkCodec();
    if (!codec)
        return {};
    const QByteArray input(bytes.c_str());
    QString result;
    for (int position = 0; position < input.size();) {
        const int length = static_cast<uchar>(input[position]) >= firstGbkLeadByte ? 2 : 1;
        const QByteArray sequence = input.mid(position, length);
        const QString character = codec->toUnicode(sequence);
        if (codec->fromUnicode(character) != sequence)
            break;
        result += character;
        position += length;
    }
    return result.toStdWString();
}

QString CommonFun::pinyinInitialsOf(const QString& text)
{
    QString initials;
    for (const QChar character : text) {
        if (isAsciiLetterOrDigit(character))
            initials += character.toUpper();
        else if (isChineseCharacter(character.unicode()))
            initials += QLatin1Char(pinyinInitials[character.unicode() - firstChineseCharacter]);
    }
    return initials;
}

QString CommonFun::escapeUrlChars(QString& text)
{
    // "%" goes first, so that the other escapes are not escaped again.
    for (const char character : std::string_view("%&+ /?#="))
        text.replace(QLatin1Char(character), QString::asprintf("%%%02X", character));
    return text;
}

QString CommonFun::scrambleText(QString text)
{
    for (QChar& character : text)
        character = scrambled(character);
    return text;
}
