#!/usr/bin/env bash
# Writes the script fuzzer's seeds into FOLDER (corpus/script unless given): each distinct expression of the level
# file that WRITER (build/fuzz/bin/quillmoor-write-level unless given) writes, one to a file, in the statement that
# the game compiles it in. An expression alone is no program, and would never reach the machine.
set -euo pipefail
folder=${1:-corpus/script}
writer=${2:-build/fuzz/bin/quillmoor-write-level}
mkdir -p "$folder"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$writer" "$work/level0.dvelevel"
python3 - "$work/level0.dvelevel" "$folder" <<'PYTHON'
import sys
import xml.etree.ElementTree as tree

level, folder = sys.argv[1:]
expressions = set()
for element in tree.parse(level).getroot().iter():
    if element.get("type") == "com.dorvik.engine.scripting.ExpressionReference" or element.tag.endswith("Expression"):
        if element.text and element.text.strip():
            expressions.add(element.text)
for number, text in enumerate(sorted(expressions)):
    with open(f"{folder}/level-{number}.txt", "w", encoding="utf-8") as seed:
        seed.write(f"var returnVal = {text}\n;")
PYTHON
