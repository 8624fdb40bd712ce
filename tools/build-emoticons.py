"""Builds the built-in emoticon groups, pictures and indexes, from their table and a colour emoji font.

usage: build-emoticons.py TABLE EMOJI_FONT TARGET_FOLDER
"""

import io
import sys
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

from fontTools.ttLib import TTFont
from PIL import Image, ImageOps


class Group(NamedTuple):
    folder: str
    index_prefix: str
    size: int


GROUPS = {
    "default": Group("", "Emotcion_", 24),
    "classic": Group("classic", "ClassicEmotcion_", 24),
    "largeSet": Group("kvlarge", "LargeEmotcion_", 72),
    "extraSet": Group("extra", "ExtraEmotcion_", 24),
}
LANGUAGES = ("zh_CN", "zh_TW")


class Emoticon(NamedTuple):
    group: str
    name: str
    emoji: int
    explains: dict


def read_table(path):
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            group, name, emoji, *explains = line.split()
            yield Emoticon(group, name, int(emoji, 16), dict(zip(LANGUAGES, explains, strict=True)))


def emoji_picture(font, code):
    bitmap = font["CBDT"].strikeData[0][font.getBestCmap()[code]]
    picture = Image.open(io.BytesIO(bitmap.imageData)).convert("RGBA")
    return picture.crop(picture.getchannel("A").getbbox())


def write_pictures(picture, name, size, folder):
    for file, side in ((f"{name}.png", size), (f"{name}_show.png", 2 * size)):
        ImageOps.pad(picture, (side, side), Image.LANCZOS).save(folder / file)


def write_index(emoticons, language, path):
    root = ElementTree.Element("emoticons")
    for emoticon in emoticons:
        entry = ElementTree.SubElement(root, "emoticon")
        ElementTree.SubElement(entry, "image").text = f"{emoticon.name}.png"
        ElementTree.SubElement(entry, "showimage").text = f"{emoticon.name}_show.png"
        # The closing colon keeps one shortcut from being the beginning of another.
        ElementTree.SubElement(entry, "shortcut").text = f"/:{emoticon.name}:"
        ElementTree.SubElement(entry, "explain").text = emoticon.explains[language]
    ElementTree.indent(root, "    ")
    ElementTree.ElementTree(root).write(path, encoding="UTF-8", xml_declaration=True)


def main(table, emoji_font, target_folder):
    font = TTFont(emoji_font)
    emoticons = list(read_table(table))
    for name, group in GROUPS.items():
        folder = Path(target_folder, group.folder)
        folder.mkdir(parents=True, exist_ok=True)
        members = [emoticon for emoticon in emoticons if emoticon.group == name]
        for emoticon in members:
            write_pictures(emoji_picture(font, emoticon.emoji), emoticon.name, group.size, folder)
        for language in LANGUAGES:
            write_index(members, language, folder / f"{group.index_prefix}{language}.xml")


if __name__ == "__main__":
    main(*sys.argv[1:])
