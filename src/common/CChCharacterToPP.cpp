#include "common/CChCharacterToPP.h"

#include "common/CommonFun.h"
#include "common/PinyinTables.h"

#include <algorithm>
#include <optional>

namespace {

constexpr char16_t lastAsciiCharacter = 0x7F;
constexpr int rowAndCellOffset = 0xA0;
constexpr int codesPerRow = 100;
constexpr auto noSyllable = "?";

/// GBK's user-defined characters have a code too, in the rows that GB2312 leaves empty, and so no syllable.
std::optional<int> gb2312Code(QChar character)
{
    const std::string bytes = CommonFun::wideToLocal8Bit(QString(character).toStdWString());
    if (bytes.size() != 2)
        return std::nullopt;

    const int row = static_cast<uchar>(bytes[0]) - rowAndCellOffset;
    const int cell = static_cast<uchar>(bytes[1]) - rowAndCellOffset;
    if (row < 1 || cell < 1)
        return std::nullopt;
    return row * codesPerRow + cell;
}

} // namespace

CChCharacterToPP* CChCharacterToPP::instance()
{
    static auto* const converter = new CChCharacterToPP;
    return converter;
}

QString CChCharacterToPP::toPinyin(const QString& text, bool full)
{
    QString pinyin;
    for (const QChar character : text) {
        if (character.unicode() <= lastAsciiCharacter) {
            pinyin += character;
        } else if (const auto code = gb2312Code(character)) {
            const QString syllable = QString::fromStdString(syllableOf(*code));
            pinyin += full ? syllable : syllable.left(1);
        }
    }
    return pinyin.toLower();
}

std::string CChCharacterToPP::syllableOf(int code)
{
    if (code >= firstLevel2Code && code <= lastLevel2Code) {
        const char* syllable = level2Syllables[code - firstLevel2Code];
        return *syllable ? syllable : noSyllable;
    }

    const auto run = std::ranges::lower_bound(level1Runs, code, {}, &SyllableRun::lastCode);
    return run != level1Runs.end() && code >= run->firstCode ? run->syllable : noSyllable;
}
