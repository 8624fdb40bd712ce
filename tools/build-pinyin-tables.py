#!/usr/bin/env python3
"""Writes the tables that src/common/PinyinTables.h declares, from ICU's Han-Latin readings.

Usage: build-pinyin-tables.py UCONV OUTPUT.cpp
"""

import bisect
import itertools
import subprocess
import sys
import unicodedata
from pathlib import Path

CHARACTERS = [chr(point) for point in range(0x4E00, 0x9FA5 + 1)]
LEVEL_1 = range(1601, 5589 + 1)
LEVEL_2 = range(5601, 8794 + 1)

CORRECTIONS = {
    # Level-1 characters with several readings that stand between two runs, where the order alone cannot decide.
    "捕": "bu", "卜": "bu", "都": "du", "佛": "fo", "咯": "ka", "勒": "le", "谁": "shui", "爪": "zhua", "椎": "zhui",
    # The client's one-letter syllables.
    "呒": "m", "嗯": "n",
    # ICU has no reading for these.
    "兙": "shi", "兡": "bai", "嗧": "jia", "桛": "ka", "烪": "zhen",
    "瓧": "shi", "瓰": "fen", "瓱": "mao", "瓼": "li", "甅": "li",
}
# The client's spellings in level 2. Everywhere else ü is written U.
LEVEL_2_SPELLINGS = {"lü": "Lü", "nü": "Nǖ"}
LEVEL_2_WITHOUT_SYLLABLE = {5602}


def without_tone(reading):
    diaeresis = "\u0308"
    marks = unicodedata.normalize("NFD", reading.strip())
    return unicodedata.normalize("NFC", "".join(c for c in marks if c == diaeresis or not unicodedata.combining(c)))


def icu_readings(uconv):
    command = [uconv, "-f", "UTF-8", "-t", "UTF-8", "-x", "Han-Latin"]
    output = subprocess.run(command, input="\n".join(CHARACTERS), stdout=subprocess.PIPE, encoding="utf-8", check=True)
    return dict(zip(CHARACTERS, map(without_tone, output.stdout.splitlines()), strict=True))


def spelled(reading):
    return reading.replace("ü", "u").upper()


def character_at(code):
    """The character of a row-cell code, or None for a cell that does not exist."""
    row, cell = divmod(code, 100)
    return bytes([row + 160, cell + 160]).decode("gb2312") if 1 <= cell <= 94 else None


def longest_sorted_subsequence(items):
    """The indexes of as many items as can be kept in ascending order."""
    tails, previous = [], []
    for index, item in enumerate(items):
        length = bisect.bisect_right(tails, item, key=items.__getitem__)
        previous.append(tails[length - 1] if length else None)
        tails[length:length + 1] = [index]
    kept = [tails[-1]]
    while previous[kept[-1]] is not None:
        kept.append(previous[kept[-1]])
    return kept[::-1]


def level_1_syllables(readings):
    """Level 1 is sorted by syllable, so a character whose reading is out of order takes that of its neighbours."""
    codes = [code for code in LEVEL_1 if character_at(code)]
    syllables = [spelled(readings[character_at(code)]) for code in codes]
    for before, after in itertools.pairwise(longest_sorted_subsequence(syllables)):
        for index in range(before + 1, after):
            if syllables[before] != syllables[after]:
                sys.exit(f"{character_at(codes[index])} stands between two runs: add it to CORRECTIONS")
            syllables[index] = syllables[before]
    return dict(zip(codes, syllables))


def run_rows(level_1):
    for syllable, run in itertools.groupby(level_1, key=level_1.get):
        codes = list(run)
        yield f'{{{codes[0]}, {codes[-1]}, "{syllable}"}},'


def level_2_rows(readings):
    for code in LEVEL_2:
        if not character_at(code) or code in LEVEL_2_WITHOUT_SYLLABLE:
            yield '"",'
        else:
            reading = readings[character_at(code)]
            yield f'"{LEVEL_2_SPELLINGS.get(reading, spelled(reading))}",'


def initials(readings, level_1):
    readings = readings | {character_at(code): syllable for code, syllable in level_1.items()}
    letters = "".join(readings[character][0].upper() for character in CHARACTERS)
    if not letters.isascii():
        sys.exit("A character has no reading: add it to CORRECTIONS")
    return letters


def main(uconv, output):
    readings = icu_readings(uconv) | CORRECTIONS
    level_1 = level_1_syllables(readings)
    lines = [
        "// Made by tools/build-pinyin-tables.py.",
        '#include "common/PinyinTables.h"',
        "static constexpr SyllableRun runs[] = {", *run_rows(level_1), "};",
        "const std::span<const SyllableRun> level1Runs = runs;",
        "const std::array<Syllable, level2CodeCount> level2Syllables = {{", *level_2_rows(readings), "}};",
        f'const std::string_view pinyinInitials = "{initials(readings, level_1)}";',
    ]
    Path(output).write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
