// Turns Chinese text into toneless pinyin, so that what a user types can be matched against names.
#pragma once

#include <QString>

#include <string>

class CChCharacterToPP
{
public:
    virtual ~CChCharacterToPP() = default;

    static CChCharacterToPP* instance();

    /// The text in lower case with each GB2312 character as its syllable, or if not full as its first letter.
    /// ASCII is kept, a GB2312 symbol becomes "?", and anything else is dropped.
    static QString toPinyin(const QString& text, bool full);

    /// The upper-case syllable, in UTF-8, of a GB2312 code (row * 100 + cell); "?" when it has none.
    static std::string syllableOf(int code);

private:
    CChCharacterToPP() = default;
    Q_DISABLE_COPY_MOVE(CChCharacterToPP)
};
