// The readings of Chinese characters. The build makes the tables with tools/build-pinyin-tables.py.
#pragma once

#include <array>
#include <span>
#include <string_view>

/// The block of ideographs that the client counts as Chinese characters.
constexpr char16_t firstChineseCharacter = 0x4E00;
constexpr char16_t lastChineseCharacter = 0x9FA5;

constexpr bool isChineseCharacter(char16_t character)
{
    return character >= firstChineseCharacter && character <= lastChineseCharacter;
}

/// One upper-case letter for each of those characters.
extern const std::string_view pinyinInitials;

/// Upper case, UTF-8 and zero-terminated.
using Syllable = char[sizeof "ZHUANG"];

/// Level 1 of GB2312 is sorted by reading, so each syllable owns a run of codes (row * 100 + cell).
struct SyllableRun
{
    int firstCode;
    int lastCode;
    Syllable syllable;
};

/// In ascending order.
extern const std::span<const SyllableRun> level1Runs;

constexpr int firstLevel2Code = 5601;
constexpr int lastLevel2Code = 8794;
constexpr int level2CodeCount = lastLevel2Code - firstLevel2Code + 1;

/// Level 2 is sorted by radical, so each code has an entry of its own, which is empty where there is no syllable.
extern const std::array<Syllable, level2CodeCount> level2Syllables;
