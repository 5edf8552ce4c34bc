#!/usr/bin/env python3
"""Changes the built level one value at a time, plays each change in both builds, and writes a table of what the
game did.

For each distinct class and field of build/release/assets/levels/level0.dvelevel it takes the first occurrence in the
file and makes one row for each change: a number becomes 0, -1, 1000000, 1000000000, 2147483647 and NaN; a name that
refers to something else (a state, an animation, a group, an entity, a component, a template, a file, a view, a
collision type, each part of a property path) loses its last letter. Each row writes the changed level into a copy of
the built assets and plays it with quillmoor-drive, once as the shipping game and once with --dev, each run bounded in
time (timeout) and in address space (prlimit --as): past the splash, the title, a run started with a real touch, a
snowball thrown, a few hundred frames, then the stoke set to 0 and the game over.

A row passes when each build either names the change with a file of the assets and a line (the level's, or another's
that refers into it, as the descriptor does) and ends the start, or plays as the unchanged level plays (the title, a run, a game over) and says nothing but what names a fault with the file and a
line. It fails on a crash, an "Uncaught error", a hang, the memory bound, a line said twice, a line that names no
place, or silence where the game does not play as before. Rows and a summary are written to OUT as they come
(rows.tsv, summary.txt), so the table can be read while the sweep runs.

    tools/sweep/sweep.py [--workers 4] [--memory-mb 2048] [--timeout 60] [--frames 300] [--only TEXT]
        [--bin build/release/bin] [--out build/sweep]

It is no test of CI's: run it by hand from the project's folder, after a release build; the level of the build
has some 1,160 rows, which take about 11 minutes with 4 workers. docs/formats/level.md says more.
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import xml.parsers.expat
from collections import Counter
from xml.sax.saxutils import escape

NUMBERS = ["0", "-1", "1000000", "1000000000", "2147483647", "NaN"]
PLAIN_TYPES = {"int", "uint", "Number", "String", "Boolean", "Point", "Rectangle", "Array", "Object", "Vector",
               "Dictionary"}
NUMBER = re.compile(r"^-?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$")
PATH = re.compile(r"^[@#!][A-Za-z_][\w.]*$")

# Text fields that name something else, by the field's name (the class's last word, or any class), and what they name.
NAMING_FIELDS = {
    ("Machine", "defaultState"): "state",
    ("Transition", "targetState"): "state",
    ("PropertyTransition", "targetState"): "state",
    ("AnimationController", "defaultAnimation"): "animation",
    ("SpawnEntity", "entityName"): "template",
    ("SpawnEntity", "spawnGroupName"): "group",
    ("DisplayObjectSceneG2D", "sceneViewName"): "view",
    ("VeskSpatialComponent", "collisionType"): "collision type",
    ("VeskSpatialComponent", "collidesWithTypes.typeNames._"): "collision type",
    ("CollisionEventConditionData", "collidesWith"): "collision type",
    (None, "fileName"): "file",
}
ATTRIBUTES = {"nameReference": "entity", "componentReference": "entity", "componentName": "component",
              "objectReference": "template", "filename": "file"}


class Node:
    def __init__(self, tag, attrs, line, parent):
        self.tag, self.attrs, self.line, self.parent = tag, attrs, line, parent
        self.children, self.text, self.end = [], "", line


def parse(path):
    """The level as a tree of nodes that know their lines."""
    parser = xml.parsers.expat.ParserCreate()
    root = Node("", {}, 0, None)
    stack = [root]

    def start(tag, attrs):
        node = Node(tag, attrs, parser.CurrentLineNumber, stack[-1])
        stack[-1].children.append(node)
        stack.append(node)

    def end(tag):
        stack[-1].end = parser.CurrentLineNumber
        stack.pop()

    def text(data):
        stack[-1].text += data

    parser.StartElementHandler, parser.EndElementHandler, parser.CharacterDataHandler = start, end, text
    with open(path, "rb") as level:
        parser.ParseFile(level)
    return root.children[0]


class Row:
    """One change of one line of the level."""

    def __init__(self, cls, field, line, kind, old, new, edit, place):
        self.cls, self.field, self.line, self.kind, self.old, self.new = cls, field, line, kind, old, new
        self.edit, self.place = edit, place  # edit(lines) changes the list of lines in place

    def name(self):
        return f"{self.cls.split('.')[-1]}.{self.field}"


def line_edit(line, old, wanted):
    """An edit that replaces the first `old` on that line of the file by `wanted`."""

    def edit(lines):
        index = line - 1
        if old not in lines[index]:
            raise LookupError(f"line {line} does not hold {old}")
        lines[index] = lines[index].replace(old, wanted, 1)

    return edit


def text_edit(node, new):
    return line_edit(node.line, f">{escape(node.text.strip())}</{node.tag}>", f">{escape(new)}</{node.tag}>")


def attribute_edit(node, attribute, new):
    return line_edit(node.line, f'{attribute}="{escape(node.attrs[attribute])}"', f'{attribute}="{escape(new)}"')


def tag_edit(node, new):
    def edit(lines):
        start = node.line - 1
        changed = re.sub(rf"<{node.tag}(?=[\s/>])", f"<{new}", lines[start], count=1)
        if changed == lines[start]:
            raise LookupError(f"line {node.line} does not open {node.tag}")
        lines[start] = changed
        if node.end != node.line or f"</{node.tag}>" in lines[node.end - 1]:
            lines[node.end - 1] = lines[node.end - 1].replace(f"</{node.tag}>", f"</{new}>", 1)

    return edit


def misspelt(name):
    return name[:-1] if len(name) > 1 else name + "x"


def rows_of(level):
    """One row for each change of the first occurrence of each distinct class and field."""
    templates = {n.attrs.get("name"): n for n in level.children if n.tag == "template"}
    seen, rows = set(), []

    def add(cls, field, node, kind, changes):
        if (cls, field, kind) in seen:
            return
        seen.add((cls, field, kind))
        for old, new, edit in changes:
            rows.append(Row(cls, field, node.line, kind, old, new, edit, place))

    def component_class(entity, component):
        if "type" in component.attrs:
            return component.attrs["type"]
        base = templates.get(entity.attrs.get("template"))
        for other in base.children if base is not None else []:
            if other.tag == "component" and other.attrs.get("name") == component.attrs.get("name"):
                return other.attrs.get("type", "?")
        return "?"

    def naming_attributes(cls, path, child):
        for attribute, what in ATTRIBUTES.items():
            if attribute in child.attrs:
                value = child.attrs[attribute]
                add(cls, f"{path}@{attribute}", child, what,
                    [(value, misspelt(value), attribute_edit(child, attribute, misspelt(value)))])

    def walk(node, cls, field):
        for child in node.children:
            tag = "_" if re.fullmatch(r"_\d*", child.tag) else child.tag
            kind_of_type = child.attrs.get("type")
            if kind_of_type and kind_of_type not in PLAIN_TYPES and "." in kind_of_type:
                # A resource is a typed element too, whose attribute names its file.
                naming_attributes(cls, f"{field}.{tag}" if field else tag, child)
                # A dictionary's key that names a state or an animation.
                if kind_of_type.endswith(("BasicState", "AnimationControllerInfo")) and tag != "_":
                    what = "state" if kind_of_type.endswith("BasicState") else "animation"
                    add(cls, f"{field}.KEY" if field else "KEY", child, what,
                        [(child.tag, misspelt(child.tag), tag_edit(child, misspelt(child.tag)))])
                walk(child, kind_of_type, "")
                continue
            path = f"{field}.{tag}" if field else tag
            if node.tag == "logicMap" and tag != "_":
                add(cls, "logicMap.KEY", child, "state",
                    [(child.tag, misspelt(child.tag), tag_edit(child, misspelt(child.tag)))])
                path = f"{field}.STATE" if field else "STATE"
            naming_attributes(cls, path, child)
            if child.children:
                walk(child, cls, path)
                continue
            value = child.text.strip()
            short = cls.split(".")[-1]
            if NUMBER.match(value):
                add(cls, path, child, "number", [(value, n, text_edit(child, n)) for n in NUMBERS])
            elif PATH.match(value):
                parts = value.split(".")
                changes = []
                for index, part in enumerate(parts):
                    changed = list(parts)
                    changed[index] = misspelt(part) if index else part[0] + misspelt(part[1:])
                    changes.append((value, ".".join(changed), text_edit(child, ".".join(changed))))
                add(cls, path, child, "path", changes)
            else:
                what = NAMING_FIELDS.get((short, path)) or NAMING_FIELDS.get((None, path))
                if what is None and short == "PropertyConditionData" and path == "valueProperty" and value:
                    what = "state" if value.isupper() else None
                if what is None and short == "PropertySetter" and path == "source" and value.istitle():
                    what = "state"
                if what and value:
                    add(cls, path, child, what, [(value, misspelt(value), text_edit(child, misspelt(value)))])

    for thing in level.children:
        place = f"{thing.tag} {thing.attrs.get('name', '')}"
        if thing.tag in ("entity", "template", "group") and "name" in thing.attrs:
            # What others name it by.
            value = thing.attrs["name"]
            add(thing.tag, "@name", thing, thing.tag,
                [(value, misspelt(value), attribute_edit(thing, "name", misspelt(value)))])
        if thing.tag in ("entity", "template"):
            for component in thing.children[:1]:
                for attribute, what in (("name", "component"), ("type", "class")):
                    if attribute in component.attrs:
                        value = component.attrs[attribute]
                        add("component", f"@{attribute}", component, what,
                            [(value, misspelt(value), attribute_edit(component, attribute, misspelt(value)))])
            if "template" in thing.attrs:
                value = thing.attrs["template"]
                add("entity", "@template", thing, "template",
                    [(value, misspelt(value), attribute_edit(thing, "template", misspelt(value)))])
            for component in thing.children:
                if component.tag == "component":
                    walk(component, component_class(thing, component), "")
        elif thing.tag == "group":
            for entry in thing.children:
                what = {"objectReference": "entity", "groupReference": "group"}.get(entry.tag)
                if what:
                    value = entry.attrs.get("name", "")
                    add("group", f"{entry.tag}@name", entry, what,
                        [(value, misspelt(value), attribute_edit(entry, "name", misspelt(value)))])
        elif thing.tag == "sceneView":
            walk(thing, thing.attrs.get("type", "sceneView"), "")
    return rows


def script(frames):
    game = "Entity.GlobalGameState.GameStateMachine.currentState"
    return f"""eval "state " + {game}
until 300 {game} == "GAME_STARTED"
eval "title"
touch 0 down 1000 540
ticks 3
touch 0 up 1000 540
until 300 {game} == "GAME_RUNNING"
eval "running"
ticks 10
touch 0 down 1788 920
ticks 4
touch 0 up 1788 920
frames {frames}
eval "score " + Entity.ScoreTxt.Properties.score
eval "after " + {game}
set #StokeTxt.Properties.stoke 0
until 300 {game} == "GAME_OVER"
eval "over"
"""


LIVE, STOPPING = set(), threading.Event()


def stop(*_):
    STOPPING.set()
    for pid in list(LIVE):
        try:
            os.killpg(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    sys.exit("Stopped.")


def play(binary, assets, dev, options, work):
    """Runs the driver once; what it printed, said and cost."""
    if STOPPING.is_set():
        raise SystemExit("Stopped.")
    command = ["prlimit", f"--as={options.memory_mb * 1024 * 1024}", "--", f"{binary}/quillmoor-drive",
               "--assets", assets, *(["--dev"] if dev else []), f"{work}/play.drive"]
    began = time.monotonic()
    with open(f"{work}/out", "wb") as out, open(f"{work}/err", "wb") as err:
        process = subprocess.Popen(command, stdout=out, stderr=err, start_new_session=True)
        LIVE.add(process.pid)
        timed_out = False
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() - began > options.timeout:
                timed_out = True
                os.killpg(process.pid, signal.SIGKILL)
                pid, status, usage = os.wait4(process.pid, 0)
                break
            time.sleep(0.05)
    LIVE.discard(process.pid)
    seconds = time.monotonic() - began
    code = os.waitstatus_to_exitcode(status)
    with open(f"{work}/out", errors="replace") as out, open(f"{work}/err", errors="replace") as err:
        return {"out": out.read().splitlines(), "err": err.read().splitlines(), "code": code,
                "timedOut": timed_out, "seconds": seconds, "mb": usage.ru_maxrss // 1024}


def observe(run):
    out = run["out"]
    score = next((line.split(" ", 1)[1] for line in out if line.startswith("score ")), None)
    return {"state": next((line.split(" ", 1)[1] for line in out if line.startswith("state ")), None),
            "title": "title" in out, "running": "running" in out, "over": "over" in out, "score": score}


LOGGED = re.compile(r"^(ERROR|WARNING|INFO|DEBUG|FATAL): \S+ - \S+ - ")


def judge(run, level, baseline, options):
    """pass or fail:KIND, and a few words."""
    said = [LOGGED.sub("", line) for line in run["err"]
            if not line.startswith("MESSAGE: ") and not re.match(r"line \d+: ", line)]
    driver = [line for line in run["err"] if re.match(r"line \d+: ", line)]
    seen = observe(run)
    # A change may be named in another file that refers to what it changed, as the level descriptor does.
    assets = os.path.dirname(os.path.dirname(level))
    placed = re.compile(rf"^{re.escape(assets)}/(\S+), line (\d+)")
    named = [line for line in said if placed.match(line)]
    places = [placed.match(line).groups() for line in named]
    lines = sorted({int(line) for file, line in places if f"{assets}/{file}" == level})
    others = sorted({f"{file} line {line}" for file, line in places if f"{assets}/{file}" != level})
    note = "; ".join(([f"named lines {','.join(map(str, lines))}"] if lines else []) + others)
    if run["timedOut"]:
        return "fail:hang", f"over {options.timeout} s"
    if run["code"] < 0 or run["code"] > 128:
        return "fail:crash", f"status {run['code']}"
    if any("bad_alloc" in line for line in run["err"]) or run["mb"] >= options.memory_mb:
        return "fail:memory", f"{run['mb']} MB"
    if any("Uncaught error" in line for line in run["err"]):
        return "fail:uncaught", next(line for line in run["err"] if "Uncaught error" in line)[:200]
    twice = [line for line, count in Counter(run["err"]).items() if count > 1 and not line.startswith("MESSAGE: ")]
    if twice:
        return "fail:twice", twice[0][:200]
    unplaced = [line for line in said if not placed.match(line) and "cannot start" not in line]
    if any("cannot start" in line for line in said):
        if not named:
            return "fail:unnamed end", said[0][:200]
        if unplaced:
            return "fail:unplaced", unplaced[0][:200]
        return "pass", f"ends; {note}"
    if unplaced:
        return "fail:unplaced", unplaced[0][:200]
    differs = [f"no {key}" for key in ("title", "running", "over") if seen[key] != baseline[key]]
    if seen["state"] != baseline["state"]:
        differs.insert(0, f"state {seen['state']}")
    if seen["running"] and seen["score"] == "0" and baseline["score"] != "0":
        differs.append("score stays 0")
    if not differs:
        if run["code"] != 0:
            return "fail:status", f"status {run['code']}: {' '.join(driver)[:200]}"
        return "pass", f"plays; {note}" if note else "plays"
    if named:
        return "pass", f"plays differently ({', '.join(differs)}); {note}"
    return "fail:silent", f"{', '.join(differs)}" + (f"; {driver[0][:120]}" if driver else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--workers", type=int, default=4)
    parser.add_argument("--memory-mb", type=int, default=2048, help="address space of one run")
    parser.add_argument("--timeout", type=int, default=60, help="seconds of one run")
    parser.add_argument("--frames", type=int, default=300, help="frames of play after the throw")
    parser.add_argument("--only", default="", help="only the rows whose class.field holds this text")
    parser.add_argument("--bin", default="build/release/bin")
    parser.add_argument("--out", default="build/sweep")
    options = parser.parse_args()

    binary = os.path.abspath(options.bin)
    source = os.path.normpath(f"{binary}/../assets")
    level_file = f"{source}/levels/level0.dvelevel"
    rows = [row for row in rows_of(parse(level_file)) if options.only in row.name()]
    with open(level_file) as read:
        original = read.read().splitlines(keepends=True)
    for index, row in enumerate(rows, 1):
        row.index = index
    os.makedirs(f"{options.out}/runs", exist_ok=True)
    # A sweep that is stopped ends its runs and takes its copies away.
    signal.signal(signal.SIGTERM, stop)
    scratch = tempfile.mkdtemp(prefix="sweep-")
    free = []
    for worker in range(options.workers):
        work = f"{scratch}/{worker}"
        # The assets as links, but for the level, which each row writes anew.
        shutil.copytree(source, f"{work}/assets", copy_function=os.symlink)
        os.remove(f"{work}/assets/levels/level0.dvelevel")
        with open(f"{work}/play.drive", "w") as out:
            out.write(script(options.frames))
        free.append(work)
    lock = threading.Lock()

    def run_row(row):
        with lock:
            work = free.pop()
        try:
            level = f"{work}/assets/levels/level0.dvelevel"
            lines = list(original)
            if row is not None:
                row.edit(lines)
            with open(level, "w") as out:
                out.writelines(lines)
            results = {}
            for dev in (False, True):
                run = play(binary, f"{work}/assets", dev, options, work)
                results[dev] = run
                if row is not None:
                    # What it said, for a look at a row later: the first and last lines of a long log.
                    said = run["err"] if len(run["err"]) <= 200 else run["err"][:100] + ["..."] + run["err"][-100:]
                    with open(f"{options.out}/runs/{row.index}{'-dev' if dev else ''}.txt", "w") as out:
                        out.write("\n".join(run["out"] + ["--- standard error:"] + said) + "\n")
            return results, level
        finally:
            with lock:
                free.append(work)

    try:
        base, level = run_row(None)
        baselines = {dev: observe(base[dev]) for dev in (False, True)}
        for dev in (False, True):
            verdict = judge(base[dev], level, baselines[dev], options)
            if verdict[0] != "pass" or not baselines[dev]["over"]:
                sys.exit(f"The unchanged level does not play through{' with --dev' if dev else ''}: {verdict} "
                         f"{base[dev]['err'][-3:]}")
        print(f"Baseline: {baselines[False]}, {base[False]['seconds']:.1f} s, {base[False]['mb']} MB", flush=True)
        header = ["row", "class", "field", "line", "kind", "from", "to", "verdict", "shipping", "shipping says",
                  "dev", "dev says", "seconds", "MB"]
        tsv = open(f"{options.out}/rows.tsv", "w")
        tsv.write("\t".join(header) + "\n")
        tally = Counter()
        began = time.monotonic()
        with concurrent.futures.ThreadPoolExecutor(options.workers) as pool:
            futures = {pool.submit(run_row, row): (index, row) for index, row in enumerate(rows, 1)}
            for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
                index, row = futures[future]
                try:
                    results, level = future.result()
                except LookupError as error:
                    tally["skipped"] += 1
                    print(f"row {index} skipped: {error}", flush=True)
                    continue
                verdicts = {dev: judge(results[dev], level, baselines[dev], options) for dev in (False, True)}
                verdict = next((v[0] for v in verdicts.values() if v[0] != "pass"), "pass")
                tally[verdict] += 1
                cost = max(results[dev]["seconds"] for dev in (False, True))
                mb = max(results[dev]["mb"] for dev in (False, True))
                fields = [index, row.cls, row.field, row.line, row.kind, row.old[:60], row.new[:60], verdict,
                          verdicts[False][0], verdicts[False][1], verdicts[True][0], verdicts[True][1],
                          f"{cost:.1f}", mb]
                tsv.write("\t".join(str(f).replace("\t", " ").replace(level, "LEVEL") for f in fields) + "\n")
                tsv.flush()
                with open(f"{options.out}/summary.txt", "w") as summary:
                    summary.write(f"{done} of {len(rows)} rows in {time.monotonic() - began:.0f} s, "
                                  f"{options.workers} workers, {options.memory_mb} MB and {options.timeout} s "
                                  f"a run\n")
                    for key, count in sorted(tally.items()):
                        summary.write(f"{key}\t{count}\n")
        print(open(f"{options.out}/summary.txt").read(), end="")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
