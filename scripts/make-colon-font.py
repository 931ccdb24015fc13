#!/usr/bin/python3
"""Writes res/fonts/FullwidthColon.ttf: a font of one glyph, the full-width
colon (U+FF1A), drawn here as two squares on a full-width advance.

Latin fonts lack that glyph; without it Qt loads a whole CJK font for the one
character of the Basic page's "CPI Levels" caption. Needs python3-fonttools;
the generated file is committed, so building does not."""
import pathlib

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

UNITS = 2048
FAMILY = "Brevin Fullwidth Colon"


def squares(boxes):
    pen = TTGlyphPen(None)
    for x0, y0, x1, y1 in boxes:
        pen.moveTo((x0, y0))
        pen.lineTo((x0, y1))
        pen.lineTo((x1, y1))
        pen.lineTo((x1, y0))
        pen.closePath()
    return pen.glyph()


def main():
    builder = FontBuilder(UNITS, isTTF=True)
    builder.setupGlyphOrder([".notdef", "uniFF1A"])
    builder.setupCharacterMap({0xFF1A: "uniFF1A"})
    dot = 288
    left = UNITS // 5  # full-width punctuation sits left in its cell
    builder.setupGlyf({
        ".notdef": squares([]),
        "uniFF1A": squares([(left, 16, left + dot, 16 + dot),
                            (left, 736, left + dot, 736 + dot)]),
    })
    builder.setupHorizontalMetrics({".notdef": (UNITS // 2, 0), "uniFF1A": (UNITS, left)})
    # Ascent and descent of DejaVu Sans, so the line keeps its height.
    builder.setupHorizontalHeader(ascent=1901, descent=-483)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=1901, sTypoDescender=-483, usWinAscent=1901, usWinDescent=483)
    builder.setupPost()
    out = pathlib.Path(__file__).resolve().parent.parent / "res" / "fonts" / "FullwidthColon.ttf"
    builder.save(str(out))
    print(out, out.stat().st_size, "bytes")


if __name__ == "__main__":
    main()
