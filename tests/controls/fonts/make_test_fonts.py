#!/usr/bin/env python3
"""Writes the fonts of the font-list tests into OUTDIR: a plain TrueType font, a TrueType font
whose only character map is the symbol one, and a font with CFF (not TrueType) outlines.

    make_test_fonts.py OUTDIR
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4


def square(pen):
    pen.moveTo((100, 0))
    pen.lineTo((100, 700))
    pen.lineTo((600, 700))
    pen.lineTo((600, 0))
    pen.closePath()


def build(path, family, symbol=False, cff=False):
    builder = FontBuilder(1000, isTTF=not cff)
    builder.setupGlyphOrder([".notdef", "square"])
    # Symbol fonts put their characters at U+F000 and up and name only the symbol encoding.
    code = 0xF041 if symbol else 0x41
    builder.setupCharacterMap({code: "square"})
    if symbol:
        table = cmap_format_4(4)
        table.platformID, table.platEncID, table.language = 3, 0, 0
        table.cmap = {code: "square"}
        builder.font["cmap"].tables = [table]
    metrics = {".notdef": (700, 100), "square": (700, 100)}
    if cff:
        charstrings = {}
        for name in metrics:
            pen = T2CharStringPen(700, None)
            square(pen)
            charstrings[name] = pen.getCharString()
        builder.setupCFF(family.replace(" ", ""), {"FullName": family}, charstrings, {})
    else:
        glyphs = {}
        for name in metrics:
            pen = TTGlyphPen(None)
            square(pen)
            glyphs[name] = pen.glyph()
        builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable({"familyName": family, "styleName": "Regular"})
    # Code page bit 31 is the symbol character set.
    builder.setupOS2(ulCodePageRange1=(1 << 31) if symbol else 1, sTypoAscender=800, sTypoDescender=-200,
                     usWinAscent=800, usWinDescent=200)
    builder.setupPost()
    builder.save(path)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    build(os.path.join(out, "TorreluxPlainTest.ttf"), "Torrelux Plain Test")
    build(os.path.join(out, "TorreluxSymbolTest.ttf"), "Torrelux Symbol Test", symbol=True)
    build(os.path.join(out, "TorreluxCffTest.otf"), "Torrelux Cff Test", cff=True)


if __name__ == "__main__":
    main()
