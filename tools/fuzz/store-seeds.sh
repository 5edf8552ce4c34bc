#!/usr/bin/env bash
# Writes stores of the kinds that a player's tools leave into FOLDER: Python's json module, laid out and on one line,
# with the characters that it escapes and those that it keeps, and one with numbers as a hand writes them. Each store
# also comes with a hand edit after a NUL byte, what the fuzzer writes over the file before the store saves: laid out
# again on one line, and with its first key changed, its second taken out and a key added.
set -euo pipefail
folder=$1
mkdir -p "$folder"
python3 - "$folder" <<'PYTHON'
import json, sys

folder = sys.argv[1]
stores = {
    "best": {"BestScore": 700, "NewBestScore": 700},
    "text": {"BestScore": "700", "Player": "Zoë \u00e9\u4e16 \U0001F600", "Empty": ""},
    "kinds": {"list": [1, 2.5, -3e-7, None, True], "nested": {"a": {"b": []}}, "big": 9007199254740992},
    "escapes": {"quote\"back\\slash": "tab\tnew\nline\u0001", "\u2028": "/"},
    "many": {f"key{n}": n for n in range(50)},
    "numbers": {"Id": 76561198000000001, "Steam": 12345678901234567890, "over": 2147483648, "top": 2**53,
                "past": 2**53 + 1, "best": 3000000000, "half": 0.5, "zero": -0.0, "tiny": 5e-324, "huge": 1.5e300,
                "long": 10**30, "list": [2**63, -2**63 - 1, 1.10]},
}
def edited(store):
    keys = list(store)
    changed = {keys[0]: [store[keys[0]], "by hand"]}
    changed.update({key: store[key] for key in keys[2:]})
    changed["AddedByHand"] = 1
    return changed

for name, store in stores.items():
    laidOut = json.dumps(store, indent=2)
    oneLine = json.dumps(store, ensure_ascii=False, separators=(",", ":"))
    for label, content in (("", laidOut), ("-line", oneLine), ("-relaid", laidOut + "\0" + oneLine),
                           ("-edited", laidOut + "\0" + json.dumps(edited(store), indent=2))):
        with open(f"{folder}/{name}{label}.json", "w", encoding="utf-8") as file:
            file.write(content)
PYTHON
# Numbers that Python does not write: past a double's range, in other forms, nested over lines.
printf '%s\n' '{"BestScore": 1e400, "Low": -1E-400, "Neg": -1e99999, "Pad": 1.50E+02, "Zero": -0,' \
    '  "Nested": {' '    "Id": 76561198000000001' '  }}' >"$folder/numbers-by-hand.json"
