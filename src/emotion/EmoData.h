// One emoticon, as its group's index describes it.
#pragma once

#include <QString>

struct EmoData
{
    QString explain;       ///< A description for people.
    QString shortcut;      ///< The text that stands for the emoticon in stored texts.
    QString imagePath;     ///< Absolute.
    QString showImagePath; ///< A second picture; empty when the index names none.

    bool operator==(const EmoData& other) const = default;
};
