#!/usr/bin/env bash
# Writes the seeds of the frame-list and font fuzzers into FOLDER/frame-list and FOLDER/font (corpus unless given).
# Each seed is a picture's width and height, two bytes each with the low one first, and then the file: the game's
# atlases and fonts with the size of their own picture, and with a pixel less each way; and a small list and a small
# font, with a rotated frame and a glyph at the page's very edge, at the least size that holds them and a pixel less.
set -euo pipefail
folder=${1:-corpus}
source=$(dirname "$0")/../../assets
mkdir -p "$folder/frame-list" "$folder/font"

python3 - "$source" "$folder" <<'PYTHON'
import glob, os, struct, sys

source, folder = sys.argv[1:]

def write(kind, name, width, height, content):
    for less in (0, 1):
        with open(f"{folder}/{kind}/{name}{'-smaller' if less else ''}", "wb") as seed:
            seed.write(struct.pack("<HH", width - less, height - less) + content)

def pictureSize(path):
    with open(path, "rb") as picture:
        return struct.unpack(">II", picture.read(24)[16:24])

for kind, extension in (("frame-list", "json"), ("font", "fnt")):
    for path in sorted(glob.glob(f"{source}/*.{extension}")):
        stem = os.path.splitext(os.path.basename(path))[0]
        with open(path, "rb") as file:
            write(kind, stem, *pictureSize(f"{source}/{stem}.png"), file.read())

write("frame-list", "small", 5, 4, b'''{"frames": [
{"filename": "a.png", "frame": {"x": 0, "y": 0, "w": 2, "h": 4}, "rotated": false, "trimmed": false,
 "spriteSourceSize": {"x": 0, "y": 0, "w": 2, "h": 4}, "sourceSize": {"w": 2, "h": 4}},
{"filename": "b.png", "frame": {"x": 2, "y": 1, "w": 3, "h": 2}, "rotated": true, "trimmed": true,
 "spriteSourceSize": {"x": 1, "y": 0, "w": 2, "h": 3}, "sourceSize": {"w": 3, "h": 3}, "untrimmedSize": {"w": 3, "h": 3}}
]}''')
write("font", "small", 6, 5, b'''<?xml version="1.0"?>
<font><info face="small" size="4"/><common lineHeight="5" scaleW="4" scaleH="4" pages="1"/>
<pages><page id="0" file="small.png"/></pages>
<chars count="2">
<char id="65" x="0" y="0" width="3" height="5" xoffset="0" yoffset="0" xadvance="4" page="0"/>
<char id="66" x="3" y="1" width="3" height="2" xoffset="0" yoffset="1" xadvance="4" page="0"/>
</chars></font>''')
PYTHON
