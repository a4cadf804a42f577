#!/usr/bin/python3
"""Gives a font a family name of its own, leaving everything else as it is.

    name-font.py SOURCE OUTPUT FAMILY

The family (name IDs 1 and 16), the full and unique names (4 and 3) and the PostScript
name (6) take FAMILY in place of the source's family; the style names, the glyphs, their
hinting and the layout tables are copied unchanged.
"""
import sys

from fontTools.ttLib import TTFont


def main():
    source, output, family = sys.argv[1:4]
    font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
    names = font["name"]
    old = names.getDebugName(1)
    renamed = {
        old: family,
        old.replace(" ", ""): family.replace(" ", ""),
    }
    for record in names.names:
        if record.nameID in (1, 3, 4, 6, 16):
            text = record.toUnicode()
            for before, after in renamed.items():
                text = text.replace(before, after)
            record.string = text
    font.save(output)


if __name__ == "__main__":
    main()
