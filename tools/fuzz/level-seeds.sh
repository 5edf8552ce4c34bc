#!/usr/bin/env bash
# Writes the level fuzzer's seeds into FOLDER (corpus/level unless given): the two shipped descriptors, the level file
# that WRITER (build/fuzz/bin/quillmoor-write-level unless given) writes, whole and cut into small levels of one
# entity each, a small level for each kind of fault that the engine names where it is written (the list of
# docs/formats/level.md), a renderer in a layer of its own, near and far, a collision polygon of the level cut to
# one vertex, views that show nothing or hold what no view has, a level without the group that the descriptor names,
# and XML of the other kinds in the place of each: the other two files and a bitmap font, as they are, as
# Python's xml.etree writes them again, and as xmllint lays them out; a level whose other groups form a chain of 150,
# each naming the next, listed from its tail to its head; and one whose groups form a ladder of 12 rungs of two, each
# naming both of the next rung, which is refused at the first group that two others name, and would cost some 8,000
# builds of a group were each path down it built. Each seed's first byte chooses the file that it stands for: 0 the
# globals descriptor, 1 the level descriptor, 2 the level file.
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
import copy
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
# A level for each kind of fault that the engine names where it is written, each in an entity of its own (or in
# the entries of the group that the descriptor names). Those that the engine finds in play are played too.
spatial = "com.dorvik.rendering2D.SimpleSpatialComponent"
data = "com.dorvik.engine.components.DataComponent"
machines = "com.dorvik.components.stateMachine."
rules = "com.orvane.dve.triggers."
entries = '<objectReference name="Fault"/>'
def entity(components):
    return f'<entity name="Fault">{components}</entity>'
def component(fields, kind=data, name="D"):
    return f'<component name="{name}" type="{kind}">{fields}</component>'
def machine(target, path="@D.stoke", value="0", default=""):
    return component("<stoke type=\"int\">1</stoke>") + component(
        f'<stateMachine type="{machines}Machine">{default}<states><A type="{machines}BasicState"><transitions>'
        f'<_ type="{machines}PropertyTransition"><targetState>{target}</targetState><property>{path}</property>'
        f'<value>{value}</value></_></transitions></A></states></stateMachine>', machines + "FSMComponent", "M")
def rule(fields):
    return component(fields, rules + "RulesComponent", "Rule")
def condition(fields):
    return rule('<conditionsList><_ type="com.orvane.dve.vos.ConditionDataVO">'
                f'<data type="com.orvane.dve.vos.PropertyConditionData">{fields}</data></_></conditionsList>')
def setter(path, source="1", kind="int"):
    return rule('<actionsList><_ type="com.dorvik.triggers.actions.PropertySetter">'
                f'<property>{path}</property><source>{source}</source><propertyType>{kind}</propertyType></_>'
                '</actionsList>')
def fixedMembers(more):
    return entity(component("", spatial, "Spatial") + more)
# Templates each of whose data names the next twice, 8 deep: 255 entities. A fan past the bound of 100,000 takes a
# minute in this build, past the fuzzer's timeout.
fan = "".join(f'<template name="E{step}">' + component(
    f'<a objectReference="E{step + 1}"/><b objectReference="E{step + 1}"/>' if step < 7 else "") + "</template>"
    for step in range(8))
faults = {
    # Texts that the reader cannot use.
    "no-compile": entity(component('<at type="com.dorvik.engine.scripting.ExpressionReference">'
                                   'setPoint( 315, 35 +* 2 )</at>')),
    "open-comment": entity(component('<at type="com.dorvik.engine.scripting.ExpressionReference">'
                                     'Self.Nope.x /* open</at>')),
    "no-class": entity(component("", "no.such.Shape", "Shape")),
    "no-field-class": entity(component('<lives type="no.such.Number">3</lives>')),
    "no-component-class": entity(component("", "com.dorvik.engine.entity.PropertyReference", "Path")),
    "no-template": '<entity name="Fault" template="Absent"/>',
    "template-ring": '<template name="A" template="B"/><template name="B" template="A"/>'
                     '<entity name="Fault" template="A"/>',
    "untyped-component": entity('<component name="Lost"/>'),
    "unknown-field": entity(component("<nothere>1</nothere>", spatial, "S")),
    "wrong-kinds": entity(component("<registerForTicks>maybe</registerForTicks>"
                                    "<updatePriority>high</updatePriority>", spatial, "S")),
    "not-a-number": entity(component('<lives type="int">three</lives>') + rule(
        '<actionsList><_ type="com.orvane.dve.triggers.actions.TimerAction"><repeatCount>one</repeatCount></_>'
        '</actionsList>')),
    "no-member-of-enumeration": entity(component("<bodyType>SOLID</bodyType>", "com.dorvik.vesk.VeskSpatialComponent",
                                                 "Body")),
    "none-of-the-texts": entity(condition("<inputType>Expression</inputType>"
                                          "<conditionalOperand>=&gt;</conditionalOperand>")),
    "keyless-item": entity(component('<table type="Dictionary"><_>1</_></table>')),
    "list-items": entity(component('<list type="Array"><_-1>1</_-1><_99999999999999999999>2</_99999999999999999999>'
                                   '<_2000000000>3</_2000000000></list>')),
    # Groups.
    "no-entity": (entity(component("")), entries + '<objectReference name="Absent"/>'),
    "no-group": (entity(component("")), entries + '<groupReference name="Extra"/>'),
    "other-entry": (entity(component("")), entries + '<objectRef name="Fault"/>'),
    "listed-twice": (entity(component("")), entries + '<objectReference name="Fault"/>'),
    "group-ring": (entity(component("")), entries + '<groupReference name="SceneEntities"/>'),
    # References, and what they build.
    "name-to-nothing": entity(component('<friend nameReference="Nobody"/>')),
    "component-to-nothing": entity(component('<data componentReference="Nobody" componentName="D"/>'
                                             '<own componentName="Nothing"/>')),
    "bare-component": entity(component("<animations><idle><spriteSheet/></idle></animations>",
                                       "com.dorvik.rendering2D.AnimationController", "A")),
    "fan": (entity(component('<a objectReference="E0"/>')) + fan, entries),
    "two-of-a-name": entity(component("") + component("<points>1</points>")),
    # Physics: shapes that would meet nothing, and worlds that would hold no level.
    "shape-of-no-area": entity(component(
        '<collisionShapes><_ type="com.dorvik.vesk.CircleCollisionShape"><radius>0</radius></_>'
        '<_ type="com.dorvik.vesk.PolygonCollisionShape"><shapeScale><x>NaN</x><y>1</y></shapeScale></_>'
        '</collisionShapes>', "com.dorvik.vesk.VeskSpatialComponent", "Body")),
    "world-scale": entity(component("<scale>1000000</scale>", "com.dorvik.vesk.VeskManagerComponent", "World")),
    "coarse-world": entity(component("<scale>100000</scale>", "com.dorvik.vesk.VeskManagerComponent", "World") +
                           component('<collisionShapes><_ type="com.dorvik.vesk.CircleCollisionShape">'
                                     '<radius>0.5</radius></_></collisionShapes>'
                                     '<spatialManager componentName="World"/>',
                                     "com.dorvik.vesk.VeskSpatialComponent", "Body")),
    # State machines, and paths.
    "missing-state": entity(machine("B")),
    "missing-default-state": entity(machine("A", default="<defaultState>Z</defaultState>")),
    "transition-value": entity(machine("A", value="zero")),
    "transition-path": entity(machine("A", "@D.stok")),
    "transition-entity": entity(machine("A", "#Nobody.D.stoke")),
    "setter-state": entity(machine("A") + setter("@M.currentState", "Z", "String")),
    "setter-path": fixedMembers(setter("@Spatial.xx")),
    "condition-path": fixedMembers(condition("<toProperty>#Fault.Spatial.xx</toProperty>")),
    "comparand-path": fixedMembers(condition("<valueProperty>@Spatial.xx.y</valueProperty>")),
    "logic-map-path": fixedMembers(component("<stateMachineReference>@Spatial.size.z</stateMachineReference>",
                                             rules + "LogicMapComponent", "Map")),
    "setter-animation": entity(component("<animations><idle/></animations>",
                                         "com.dorvik.rendering2D.AnimationController", "A") +
                               setter("@A.currentAnimationName", "walk", "String")),
    # Spawns of what nothing has, in a rule and within an action that runs a list of its own.
    "spawn-of-nothing": entity(rule('<actionsList><_ type="com.orvane.dve.triggers.actions.SpawnEntity">'
                                    '<entityName>Nobody</entityName></_>'
                                    '<_ type="com.orvane.dve.triggers.actions.ConditionalTriggerAction">'
                                    '<actionsList><_ type="com.orvane.dve.triggers.actions.SpawnEntity">'
                                    '<entityName>Nobody</entityName></_></actionsList></_></actionsList>')),
    # A file that is not there, and one that is no picture.
    "missing-file": entity(component("<fileName>Absent.png</fileName>", "com.dorvik.gpu2D.SpriteRendererG2D",
                                     "Renderer") +
                           component("<fileName>levels</fileName>", "com.dorvik.gpu2D.SpriteRendererG2D",
                                     "Folder")),
}
sceneLink = [component for component in sceneEntity if component.get("type", "").endswith("SceneG2D")][0]
# A renderer that shows without a picture of a file, in a layer of its own, near and far: the scene makes the layer
# as it first shows the renderer, in play.
for kind, layer in (("layer-index", 3), ("layer-index-far", 1000000000)):
    faults[kind] = entity(component(
        f'<layerIndex>{layer}</layerIndex><scene componentReference="{sceneEntity.get("name")}" '
        f'componentName="{sceneLink.get("name")}"/>', "com.dorvik.gpu2D.BitmapShapeRendererG2D", "Renderer"))
for kind, fault in faults.items():
    text, inGroup = fault if isinstance(fault, tuple) else (fault, entries)
    small = tree.Element("things", version="1")
    small.extend([view, scene, sceneEntity])
    small.extend(tree.fromstring(f"<faults>{text}</faults>"))
    small.append(tree.fromstring(f'<group name="SceneEntities">{inGroup}</group>'))
    tree.ElementTree(small).write(f"{work}/fault-{kind}.dvelevel", encoding="utf-8")
# Views that show nothing, or whose settings are not the view's, in place of the level's.
for kind, settings in (("view-width", "<width>0</width><height>NaN</height>"),
                       ("view-settings", "<width>wide</width><depth>3</depth>")):
    small = tree.Element("things", version="1")
    small.append(tree.fromstring(f'<sceneView name="{view.get("name")}" type="{view.get("type")}">{settings}'
                                 "</sceneView>"))
    small.extend([scene, sceneEntity, tree.Element("group", name="SceneEntities")])
    tree.ElementTree(small).write(f"{work}/fault-{kind}.dvelevel", encoding="utf-8")
# A level without the group that the descriptor names.
small = tree.Element("things", version="1")
small.extend([view, sceneEntity, tree.Element("group", name="SceneEntities")])
tree.ElementTree(small).write(f"{work}/fault-group-not-held.dvelevel", encoding="utf-8")
# A collision polygon of the level, cut to one vertex.
polygon = next(piece for piece in pieces
               if piece.find(".//*[@type='com.dorvik.vesk.PolygonCollisionShape']") is not None)
small = tree.Element("things", version="1")
small.extend([view, scene, sceneEntity, copy.deepcopy(polygon)])
vertices = small.find(".//*[@type='com.dorvik.vesk.PolygonCollisionShape']/vertices")
for vertex in list(vertices)[1:]:
    vertices.remove(vertex)
tree.SubElement(tree.SubElement(small, "group", name="SceneEntities"), "objectReference", name=polygon.get("name"))
tree.ElementTree(small).write(f"{work}/fault-polygon.dvelevel", encoding="utf-8")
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
