/*
 * Produces random variants of text and JSON for the fuzzer. mutate() edits plain text,
 * mutateJson() changes values inside a parsed document and may then pass the result on to
 * mutate(), and typedText() builds new text from nothing. They all draw from the one generator
 * seeded in the constructor, so a result depends on the seed and on the calls made before it.
 * Adding, removing or reordering a draw changes the later results for a given seed.
 */
#include "Mutator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int longTextLength = 100 * 1024;

} // namespace

Mutator::Mutator(quint32 seed, QStringList pieces)
    : m_random(seed)
    , m_pieces(std::move(pieces))
{
}

// The list must not be empty, as there would be nothing to draw from. The pieces themselves must
// not be empty either, because mutate() takes the first character of one.
QString Mutator::piece()
{
    return m_pieces.at(m_random.bounded(int(m_pieces.size())));
}

QString Mutator::mutate(const QString& input)
{
    QString text = input;
    const int steps = 1 + m_random.bounded(6);
    for (int step = 0; step < steps; ++step) {
        // The position may be the very end, where only insertion has an effect. The length is at
        // most 15 and never reaches past the text: with 10 characters and position 8, the bound is
        // 3 and the length 0 to 2.
        const int at = text.isEmpty() ? 0 : m_random.bounded(int(text.size()) + 1);
        const int length = text.isEmpty() ? 0 : m_random.bounded(qMin(16, int(text.size() - at) + 1));
        switch (m_random.bounded(7)) {
        case 0:
        case 1:
        case 2:
            text.insert(at, piece());
            break;
        case 3:
            text.remove(at, length);
            break;
        case 4:
            // Doubles a stretch in place: "abcd" with position 1 and length 2 becomes "abcbcd".
            text.insert(at, text.mid(at, length));
            break;
        case 5:
            // Any UTF-16 unit, so this can also insert a null character or half of a surrogate
            // pair.
            text.insert(at, QChar(char16_t(m_random.bounded(0x10000))));
            break;
        default:
            if (!text.isEmpty())
                text[qMin(at, int(text.size()) - 1)] = piece().front();
            break;
        }
    }
    return text;
}

QString Mutator::typedText()
{
    // Strings rather than single characters, since the emoji takes two UTF-16 units. Neighbours
    // can join into text that looks like an entity, such as "&", "lt" and ";".
    static const QStringList characters{"a", "Z", "0",  " ",   "\n",   "<",   ">",  "&", "\"", "'",  "好",
                                        "😀", ";", "lt", "amp", "nbsp", "#39", "%1", "@", "é",  "\\", "/"};
    QString text;
    const int count = 1 + m_random.bounded(40);
    for (int index = 0; index < count; ++index) {
        const QString next = characters.at(m_random.bounded(int(characters.size())));
        // An editor keeps no run of spaces, nor one at a line's edge.
        if (next == " " && (text.isEmpty() || text.endsWith(' ') || text.endsWith('\n')))
            continue;
        // Removing one space is enough, because the check above never lets two follow each other.
        // The draws "a", space, newline, space, "Z" give "a\nZ".
        if (next == "\n" && text.endsWith(' '))
            text.chop(1);
        text += next;
    }
    return text.trimmed();
}

namespace {

QJsonValue hostileValue(QRandomGenerator& random)
{
    switch (random.bounded(12)) {
    case 0:
        return QJsonValue();
    case 1:
        return true;
    case 2:
        return -1;
    case 3:
        return 1e300;
    case 4:
        // As a double this rounds to 2^63, one more than the largest signed 64-bit integer.
        return 9223372036854775807.0;
    case 5:
        return QJsonArray{1, "x", QJsonObject{}};
    case 6:
        return QJsonObject{{"data", QJsonArray{}}, {"code", "0"}};
    case 7:
        return QString(longTextLength, 'x');
    case 8:
        return "<script>alert(1)</script>\"'%1@ID@../../x\\y";
    case 9:
        return QString::fromUtf16(u"\xd800\xdc00\xdfff");
    // A valid surrogate pair followed by a lone low half.
    case 10:
        return "{\"t\":[1],\"city\":{}}";
    default:
        return "";
    }
}

// Decides on replacement before descending, so a whole branch can give way to a single value.
// Otherwise arrays may repeat one of their elements, objects keep their keys, and other values are
// returned unchanged.
QJsonValue mutated(const QJsonValue& value, QRandomGenerator& random)
{
    if (random.bounded(8) == 0)
        return hostileValue(random);
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(mutated(element, random));
        if (!array.isEmpty() && random.bounded(6) == 0)
            array.append(array.at(random.bounded(int(array.size()))));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            *member = mutated(*member, random);
        return object;
    }
    return value;
}

} // namespace

QString Mutator::mutateJson(const QString& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // If the root itself is replaced by something other than an object, toObject() makes it empty
    // and the mutant is {}. Input whose root is no object is kept as it is.
    QString mutant = document.isObject() ? QString::fromUtf8(
                         QJsonDocument(mutated(document.object(), m_random).toObject()).toJson(QJsonDocument::Compact))
                                         : json;
    if (m_random.bounded(4) == 0)
        mutant = mutate(mutant);
    return mutant;
}

// The two halves of a surrogate pair are separate pieces, so mutants contain them alone as well as
// joined.
QStringList markupPieces()
{
    return {"{{@",
            "|",
            "}}",
            "{{#",
            "#|",
            "#",
            "{{##|}}",
            "{{@1|Tom}}",
            "{{#News#|abc12}}",
            "<",
            ">",
            "&",
            ";",
            "&lt;",
            "&amp;",
            "&#39;",
            "&#x1F600;",
            "&#",
            "&nbsp;",
            "'",
            "\"",
            "www.",
            "http://",
            "ftp://a.cn/",
            "/:smile:",
            "/:big-hello:",
            "<br>",
            "\n",
            "\n\n",
            QString(QChar(0xd83d)),
            QString(QChar(0xde00)),
            "😀",
            "好",
            "%1",
            "%2",
            "@UNITE_COLOR@",
            "@ID@",
            "<span jid='1' name='Tom'>@Tom</span>",
            "<span jid=\"",
            "<span>",
            "</span>",
            "<img src='a.png' id='/:smile:'>",
            "<img src=",
            "<a href='x'>y</a>",
            "<a ",
            "</a>",
            "<i>",
            "</i>",
            "<div>",
            "</div>",
            "<p>",
            "<!--",
            "-->",
            "<![CDATA[",
            "<?xml?>",
            "<script>",
            "javascript:",
            "../",
            "\\",
            "\t",
            "\r",
            QString(QChar(0)),
            QString(QChar(0x2028))};
}

QStringList jsonPieces()
{
    // Includes numbers beyond the range of a double and of a signed 64-bit integer, and 200
    // opening brackets for deep nesting.
    return {"{",       "}",       "[",     "]",  "\"",    ":",
            ",",       "null",    "true",  "-",  "1e999", "9223372036854775808",
            "\\u0000", "\\ud800", "\"x\"", "[]", "{}",    QString(200, '['),
            "0.5",     "-0"};
}
