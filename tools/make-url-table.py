"""Writes the shipped allurl.ini: an empty entry for every key of the URL table, and the values of a preset file."""

import configparser
import re
import sys
from pathlib import Path

HEADER = "; The addresses of the client's services. An empty entry takes the built-in value, where there is one.\n\n"


def main(table: str, preset: str, output: str) -> None:
    entries = configparser.ConfigParser(interpolation=None)
    entries.optionxform = str  # keys are case-sensitive
    for key in re.findall(r'^MURMEL_URL\w*\(\w+, "([^"]+)"', Path(table).read_text(encoding="utf-8"), re.MULTILINE):
        group, name = key.strip("/").split("/")
        entries.read_dict({group: {name: ""}})
    entries.read(preset, encoding="ascii")

    with open(output, "w", encoding="ascii") as file:
        file.write(HEADER)
        entries.write(file, space_around_delimiters=False)


if __name__ == "__main__":
    main(*sys.argv[1:])
