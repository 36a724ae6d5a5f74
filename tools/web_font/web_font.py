#!/usr/bin/python3
"""The font of the web build, cut down to what the game can show.

The Chinese font keeps every character of the game's texts (the data and configuration files
and the string literals of the code), the 3,755 characters of GB2312's first level (the common
characters a player types in the nickname and code fields), ASCII and the CJK punctuation.
Fails, naming the character and a file that holds it, when a text has a character the font
lacks.

    web_font.py --source ROOT --cjk FONT --out DIR
"""
import argparse
import json
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

STRING_LITERAL = re.compile(r'(?:u8)?"((?:[^"\\\n]|\\.)*)"')


def texts(root):
    """(file, text) for every text the game can show."""
    for folder in ("assets", "config"):
        for path in sorted((root / folder).rglob("*.json")):
            yield path, path.read_text(encoding="utf-8")
        for path in sorted((root / folder).rglob("*.txt")):
            yield path, path.read_text(encoding="utf-8")
    for folder in ("engine", "game", "content", "frontend", "app"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                for literal in STRING_LITERAL.findall(path.read_text(encoding="utf-8")):
                    yield path, literal


def common_characters():
    """GB2312's first level, rows 16 to 55, in its own order."""
    out = []
    for row in range(0xB0, 0xD8):
        for cell in range(0xA1, 0xFF):
            try:
                out.append(bytes([row, cell]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return out


def load(path):
    if str(path).lower().endswith(".ttc"):
        return TTCollection(str(path)).fonts[0]
    return TTFont(str(path))


def cut(font, characters, out):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["DSIG"]
    sub = subset.Subsetter(options)
    sub.populate(unicodes=[ord(c) for c in characters])
    sub.subset(font)
    font.save(str(out))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--cjk", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    a = parser.parse_args()

    cjk = load(a.cjk)
    cjk_has = set(cjk.getBestCmap())
    where = {}
    for path, text in texts(a.source):
        for c in text:
            if ord(c) >= 0x20:
                where.setdefault(c, path.relative_to(a.source))
    missing = sorted(c for c in where if ord(c) not in cjk_has)
    if missing:
        for c in missing:
            print(f"the font lacks {c!r} (U+{ord(c):04X}), used in {where[c]}", file=sys.stderr)
        print(f"{len(missing)} character(s) of the game's texts are not in the font; "
              "change the text or the font", file=sys.stderr)
        return 1

    typed = [chr(c) for c in range(0x20, 0x7F)] + common_characters()
    punctuation = [chr(c) for c in range(0x3000, 0x3040)] + [chr(c) for c in range(0xFF01, 0xFF5F)]
    cjk_chars = {c for c in list(where) + typed + punctuation if ord(c) in cjk_has}
    a.out.mkdir(parents=True, exist_ok=True)
    cut(cjk, cjk_chars, a.out / "cjk.ttf")
    print(f"font: {len(cjk_chars)} characters in cjk.ttf")
    return 0


if __name__ == "__main__":
    sys.exit(main())
