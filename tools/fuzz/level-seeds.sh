#!/usr/bin/env bash
# Writes the level fuzzer's seeds into FOLDER (corpus/level unless given): the two shipped descriptors, the level
# file that WRITER (build/fuzz/bin/quillmoor-write-level unless given) writes, whole and cut into small levels of
# one entity each, a level for each kind of fault that is named where it is written, and XML of the other kinds in
# the place of each: the other two files and a bitmap font, as they are, as Python's xml.etree writes them again,
# and as xmllint lays them out; a level whose other groups form a chain of 150, each naming the next, listed from
# its tail to its head; and one whose groups form a ladder of 12 rungs of two, each naming both of the next rung,
# which is refused at the first group that two others name, and would cost some 8,000 builds of a group were each
# path down it built. Each seed's first byte chooses the file that it stands for: 0 the globals descriptor,
# 1 the level descriptor, 2 the level file.
set -euo pipefail
folder=${1:-corpus/level}
writer=${2:-build/fuzz/bin/quillmoor-write-level}
source=$(dirname "$0")/../../assets
mkdir -p "$folder"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$writer" "$work/level0.dvelevel"
cp "$source/levels/GlobalsDescriptor.xml" "$work/globals.xml"
cp "$source/levels/LevelsDescriptor.xml" "$work/levels.xml"
cp "$source/score.fnt" "$work/font.fnt"

python3 - "$work" <<'PYTHON'
import sys
import xml.etree.ElementTree as tree

work = sys.argv[1]
level = tree.parse(f"{work}/level0.dvelevel").getroot()
view = level.find("sceneView")
scene = level.find("group[@name='Scene']")
sceneEntity = level.find(f"entity[@name='{scene.find('objectReference').get('name')}']")
pieces = [child for child in level if child.tag in ("entity", "template") and child is not sceneEntity]
# A level of its own for each entity: the scene, and the entity in the group that the descriptor names.
for number, piece in enumerate(pieces):
    small = tree.Element("things", version="1")
    small.extend([view, scene, sceneEntity, piece])
    tree.SubElement(tree.SubElement(small, "group", name="SceneEntities"), "objectReference",
                    name=piece.get("name"))
    tree.ElementTree(small).write(f"{work}/piece-{number}.dvelevel", encoding="utf-8")
# The chain, each link with a small entity of its own.
chain = tree.Element("things", version="1")
chain.extend([view, scene, sceneEntity, tree.Element("group", name="SceneEntities")])
box = tree.SubElement(chain, "entity", name="Box")
data = tree.SubElement(box, "component", name="Data", type="com.dorvik.engine.components.DataComponent")
tree.SubElement(data, "points", type="int").text = "5"
for number in reversed(range(150)):
    link = tree.SubElement(chain, "group", name=f"L{number}")
    tree.SubElement(link, "objectReference", name="Box")
    if number < 149:
        tree.SubElement(link, "groupReference", name=f"L{number + 1}")
tree.ElementTree(chain).write(f"{work}/chain.dvelevel", encoding="utf-8")
# The ladder, each group with the small entity too.
ladder = tree.Element("things", version="1")
ladder.extend([view, scene, sceneEntity, tree.Element("group", name="SceneEntities"), box])
rungs = 12
for number in range(-1, rungs):
    for side in ("a", "b") if number >= 0 else ("",):
        rung = tree.SubElement(ladder, "group", name=f"R{number}{side}" if number >= 0 else "Ladder")
        tree.SubElement(rung, "objectReference", name="Box")
        if number + 1 < rungs:
            for below in ("a", "b"):
                tree.SubElement(rung, "groupReference", name=f"R{number + 1}{below}")
tree.ElementTree(ladder).write(f"{work}/ladder.dvelevel", encoding="utf-8")
# A level for each kind of fault that the readers name where it is written, each in an entity of its own.
spatial = "com.dorvik.rendering2D.SimpleSpatialComponent"
faults = {
    "no-template": '<entity name="Fault" template="Absent"/>',
    "template-ring": '<template name="A" template="B"/><template name="B" template="A"/>'
                     '<entity name="Fault" template="A"/>',
    "untyped-component": '<entity name="Fault"><component name="Lost"/></entity>',
    "unknown-field": f'<entity name="Fault"><component name="S" type="{spatial}"><nothere>1</nothere>'
                     '</component></entity>',
    "wrong-kinds": f'<entity name="Fault"><component name="S" type="{spatial}">'
                   '<registerForTicks>maybe</registerForTicks><updatePriority>high</updatePriority></component>'
                   '</entity>',
    "bare-component": '<entity name="Fault"><component name="A" type="com.dorvik.rendering2D.AnimationController">'
                      '<animations><idle><spriteSheet/></idle></animations></component></entity>',
    "open-comment": '<entity name="Fault"><component name="D" type="com.dorvik.engine.components.DataComponent">'
                    '<at type="com.dorvik.engine.scripting.ExpressionReference">Self.Nope.x /* open</at>'
                    '</component></entity>',
}
for kind, text in faults.items():
    small = tree.Element("things", version="1")
    small.extend([view, scene, sceneEntity])
    small.extend(tree.fromstring(f"<faults>{text}</faults>"))
    entries = tree.SubElement(small, "group", name="SceneEntities")
    tree.SubElement(entries, "objectReference", name="Fault")
    tree.SubElement(entries, "objectReference", name="Absent")
    tree.ElementTree(small).write(f"{work}/fault-{kind}.dvelevel", encoding="utf-8")
# Each kind again, as xml.etree writes it: with its declaration, and without the short form of empty elements.
for name in ("globals.xml", "levels.xml", "font.fnt", "piece-0.dvelevel"):
    document = tree.parse(f"{work}/{name}")
    document.write(f"{work}/etree-{name}", encoding="utf-8", xml_declaration=True, short_empty_elements=False)
PYTHON
for name in globals.xml levels.xml font.fnt piece-1.dvelevel; do
    xmllint --format --encode UTF-16 "$work/$name" > "$work/xmllint-$name"
    xmllint --noblanks "$work/$name" > "$work/xmllint-flat-$name"
done

# Each file as the kind that it is, and as each of the two others.
for file in "$work"/*; do
    name=$(basename "$file")
    for kind in 0 1 2; do
        { printf '%s' "$kind" && cat "$file"; } > "$folder/$kind-$name"
    done
done
