#!/usr/bin/env python3
"""Fails when a folder of src/ includes a folder that stands below it in the order of the house.

The linker keeps the order between targets, but murmel_core holds several folders, so this check keeps it there.
Each include is resolved as the compiler does: beside the including file first, then from src/.
"""

import re
import sys
from pathlib import Path

# From the top down; the folders of one group may include each other.
ORDER = [
    {"platform"},
    {"common"},
    {"data"},
    {"host"},
    {"http"},
    {"api"},
    {"controls"},
    {"media"},
    {"emotion"},
    {"feed"},
    {"composer", "dynamic", "Forum"},
    {"plugin"},
]
RANK = {folder: rank for rank, group in enumerate(ORDER) for folder in group}
SUFFIXES = {".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".def", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def folder_of(path: Path, src: Path) -> str | None:
    """The top folder under src/ that holds the path, or None when it lies outside."""
    try:
        return path.resolve().relative_to(src).parts[0]
    except (ValueError, IndexError):
        return None


def included_folder(name: str, including: Path, src: Path) -> str | None:
    beside = including.parent / name
    if beside.is_file():
        return folder_of(beside, src)
    first = Path(name).parts[0]
    return first if first in RANK else None


def breaches(src: Path):
    for path in sorted(p for p in src.rglob("*") if p.suffix in SUFFIXES and p.is_file()):
        shown = path.relative_to(src.parent)
        folder = folder_of(path, src)
        if folder not in RANK:
            yield f"{shown}: the folder {folder} has no place in the order of the house"
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = included_folder(match.group(1), path, src)
            if target is not None and RANK[target] > RANK[folder]:
                yield f"{shown}:{number}: {folder}/ includes {match.group(1)}, but {target}/ stands below it"


def main() -> int:
    src = (Path(__file__).resolve().parent.parent / "src").resolve()
    found = list(breaches(src))
    for breach in found:
        print(breach, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
