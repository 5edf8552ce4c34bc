#!/usr/bin/env bash
# Writes the seeds of the frame-list and font fuzzers into FOLDER/frame-list and FOLDER/font (corpus unless given).
# Each seed is a picture's width and height, two bytes each with the low one first, and then the file: the game's
# atlases and fonts, and a small list and a small font with a rotated frame and glyphs at the page's very edges. Each
# file comes with the size of its own picture (none for the small ones), with the least size that holds what it
# places, and with that size a pixel narrower, a pixel lower, and both: a reader that misjudges one side alone takes
# a picture too narrow or too low, or refuses one that fits.
set -euo pipefail
folder=${1:-corpus}
source=$(dirname "$0")/../../assets
mkdir -p "$folder/frame-list" "$folder/font"

python3 - "$source" "$folder" <<'PYTHON'
import glob, json, os, struct, sys
import xml.etree.ElementTree as tree

source, folder = sys.argv[1:]

def listExtent(content):
    frames = [entry["frame"] for entry in json.loads(content)["frames"]]
    return max(f["x"] + f["w"] for f in frames), max(f["y"] + f["h"] for f in frames)

def fontExtent(content):
    font = tree.fromstring(content)
    common = font.find("common")
    glyphs = [{k: int(v) for k, v in glyph.attrib.items() if k in "x y width height"} for glyph in font.iter("char")]
    return (max([int(common.get("scaleW", 0))] + [g["x"] + g["width"] for g in glyphs]),
            max([int(common.get("scaleH", 0))] + [g["y"] + g["height"] for g in glyphs]))

def write(kind, name, content, own=None):
    width, height = (listExtent if kind == "frame-list" else fontExtent)(content)
    sizes = {"least": (width, height), "narrower": (width - 1, height), "lower": (width, height - 1),
             "smaller": (width - 1, height - 1)}
    if own:
        sizes["own"] = own
    for label, (w, h) in sizes.items():
        with open(f"{folder}/{kind}/{name}-{label}", "wb") as seed:
            seed.write(struct.pack("<HH", w, h) + content)

def pictureSize(path):
    with open(path, "rb") as picture:
        return struct.unpack(">II", picture.read(24)[16:24])

for kind, extension in (("frame-list", "json"), ("font", "fnt")):
    for path in sorted(glob.glob(f"{source}/*.{extension}")):
        stem = os.path.splitext(os.path.basename(path))[0]
        with open(path, "rb") as file:
            write(kind, stem, file.read(), pictureSize(f"{source}/{stem}.png"))

# The rotated frame reaches the right and the bottom edge, and is higher than wide as stored: a reader that turns
# it once more takes it as wider than the picture and no longer reaching its bottom.
write("frame-list", "small", b'''{"frames": [
{"filename": "a.png", "frame": {"x": 0, "y": 0, "w": 2, "h": 3}, "rotated": false, "trimmed": false,
 "spriteSourceSize": {"x": 0, "y": 0, "w": 2, "h": 3}, "sourceSize": {"w": 2, "h": 3}},
{"filename": "b.png", "frame": {"x": 2, "y": 0, "w": 3, "h": 4}, "rotated": true, "trimmed": true,
 "spriteSourceSize": {"x": 1, "y": 0, "w": 4, "h": 3}, "sourceSize": {"w": 5, "h": 3}, "untrimmedSize": {"w": 5, "h": 3}}
]}''')
# The first glyph is higher than wide and reaches the bottom edge, the second the right one.
write("font", "small", b'''<?xml version="1.0"?>
<font><info face="small" size="4"/><common lineHeight="5" scaleW="4" scaleH="4" pages="1"/>
<pages><page id="0" file="small.png"/></pages>
<chars count="2">
<char id="65" x="0" y="0" width="3" height="5" xoffset="0" yoffset="0" xadvance="4" page="0"/>
<char id="66" x="3" y="1" width="3" height="2" xoffset="0" yoffset="1" xadvance="4" page="0"/>
</chars></font>''')
PYTHON
