"""Builds the icon font from its table of code points and SVG shapes.

usage: build-icon-font.py TABLE TARGET SHAPE_FOLDER...

A shape is taken from the first folder that has it. Its 16 x 16 view box becomes the glyph's em square.
"""

import sys
from pathlib import Path
from xml.etree import ElementTree

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.areaPen import AreaPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.pointInsidePen import PointInsidePen
from fontTools.pens.recordingPen import RecordingPen, replayRecording
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.svgLib.path import SVGPath

FAMILY = "korvelimiconfont"
VIEW_BOX = 16
EM = 1024
ASCENT = 896
DESCENT = EM - ASCENT
SVG_TO_EM = (EM / VIEW_BOX, 0, 0, -EM / VIEW_BOX, 0, ASCENT)


def read_table(path):
    """Yields (code point, glyph name, shape name)."""
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            code, name, shape = line.split()
            yield int(code, 16), name.replace("-", "_"), shape


def find_shape(shape, folders):
    for folder in folders:
        if (path := Path(folder, shape + ".svg")).exists():
            return path
    sys.exit(f"No shape named {shape}")


def contours_of(element):
    recording = RecordingPen()
    SVGPath.fromstring(ElementTree.tostring(element)).draw(TransformPen(recording, SVG_TO_EM))
    contours = []
    for operation, points in recording.value:
        if operation == "moveTo":
            contours.append([])
        contours[-1].append(("closePath" if operation == "endPath" else operation, points))
    return contours


def area(contour):
    """Negative for a clockwise contour."""
    pen = AreaPen()
    replayRecording(contour, pen)
    return pen.value


def encloses(outer, inner):
    _, (start,) = inner[0]
    pen = PointInsidePen(None, start)
    replayRecording(outer, pen)
    return abs(area(outer)) > abs(area(inner)) and pen.getResult()


def draw_element(element, pen):
    """TrueType fills by winding alone, so ink has to run clockwise and holes the other way."""
    contours = contours_of(element)
    outline_is_backwards = max(map(area, contours), key=abs, default=0) > 0
    for contour in contours:
        backwards = outline_is_backwards
        if element.get("fill-rule") == "evenodd":
            is_hole = sum(encloses(other, contour) for other in contours) % 2 == 1
            backwards = (area(contour) > 0) != is_hole
        replayRecording(contour, ReverseContourPen(pen) if backwards else pen)


def make_glyph(path):
    pen = TTGlyphPen(None)
    for element in ElementTree.parse(path).getroot():
        draw_element(element, Cu2QuPen(pen, max_err=1))
    return pen.glyph()


def main(table, target, *shape_folders):
    glyphs = {".notdef": TTGlyphPen(None).glyph()}
    names = {}
    for code, name, shape in read_table(table):
        if code in names or name in glyphs:
            sys.exit(f"{code:X} {name} is in the table twice")
        names[code] = name
        glyphs[name] = make_glyph(find_shape(shape, shape_folders))

    font = FontBuilder(EM)
    font.setupGlyphOrder(list(glyphs))
    font.setupCharacterMap(names)
    font.setupGlyf(glyphs)
    font.setupHorizontalMetrics({name: (EM, getattr(glyph, "xMin", 0)) for name, glyph in glyphs.items()})
    font.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    font.setupNameTable({"familyName": FAMILY, "styleName": "Regular", "fullName": FAMILY, "psName": FAMILY})
    font.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, usWinAscent=ASCENT, usWinDescent=DESCENT, fsType=0)
    font.setupPost()
    font.save(target)


if __name__ == "__main__":
    main(*sys.argv[1:])
