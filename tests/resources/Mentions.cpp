/*
 * Reads source files into memory and scans their text with regular expressions for pictures,
 * glyphs and translation keys. The three scans take one SourceFile each and share findAll, which
 * shapes every match into a result string. Nothing is parsed as code, and repeated mentions stay
 * in the lists.
 */
#include "resources/Mentions.h"

#include "support/Files.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

/// For each match, the result with %1, %2 … filled from the pattern's groups.
QStringList findAll(const QString& text, const QString& pattern, const QString& result = "%1")
{
    QStringList found;
    for (auto matches = QRegularExpression(pattern).globalMatch(text); matches.hasNext();) {
        QString filled = result;
        // mid(1) drops the whole match. Each arg() fills the lowest marker left, so only the last
        // group may itself contain a percent sign.
        for (const QString& group : matches.next().capturedTexts().mid(1))
            filled = filled.arg(group);
        found << filled;
    }
    return found;
}

} // namespace

QList<SourceFile> readSources(const QString& folder)
{
    // Comments that follow code on a line, and block comments, stay in the text and are scanned.
    static const QRegularExpression commentLine(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    const QStringList kinds{"*.cpp", "*.h", "*.def", "*.ui", "*.qss", "*.html", "*.css", "*.js"};

    QList<SourceFile> sources;
    for (QDirIterator files(folder, kinds, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        sources.append({path, QString::fromUtf8(readFile(path)).remove(commentLine)});
    }
    return sources;
}

QStringList picturesIn(const SourceFile& source)
{
    const QString file = R"(/[\w./-]*\w\.(?:png|jpg|gif))";
    // "./images/a.png" gives "index/images/a.png". The required prefix keeps
    // "Resources/images/a.png" from matching here too.
    return findAll(source.text, R"(\b(Resources)" + file + ")")
           + findAll(source.text, R"((?:["'(]|\./|/index/)(images)" + file + ")", "index/%1");
}

QStringList glyphsIn(const SourceFile& source)
{
    // Any private-use character as an escape; a plain number only in the blocks that the font uses.
    QStringList glyphs = findAll(source.text, R"((?i)(?:&#x|\\u|\\)((?:e[0-9a-f]|f[0-8])[0-9a-f]{2}))")
                         + findAll(source.text, R"((?i)\b0x((?:e[6-8]|f[68])[0-9a-f]{2})\b)");
    for (const QString& character : findAll(source.text, R"(([\x{e000}-\x{f8ff}]))"))
        glyphs << QString::number(character.front().unicode(), 16);
    return glyphs;
}

QStringList keysIn(const SourceFile& source)
{
    const QString key = R"re(\s*"([ !#-~]+)")re";
    const QString ownContext = QFileInfo(source.path).baseName() + "/%1";
    // The lookbehind stops Dialog::tr("ok") from being listed again under the file's own name.
    return findAll(source.text, R"(\b(\w+)::tr\()" + key, "%1/%2")
           + findAll(source.text, R"re(\b(?:translate|QT_TRANSLATE_NOOP)\(\s*"(\w+)",)re" + key, "%1/%2")
           + findAll(source.text, R"((?<![\w:])(?:tr|QT_TR_NOOP)\()" + key, ownContext)
           + findAll(source.text, R"(<string>([a-z]\w+)</string>)", ownContext);
}
