#!/usr/bin/env bash
# Writes stores of the kinds that a player's tools leave into FOLDER: Python's json module, laid out and on one line,
# with the characters that it escapes and those that it keeps, and one with numbers as a hand writes them.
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
for name, store in stores.items():
    with open(f"{folder}/{name}.json", "w", encoding="utf-8") as file:
        json.dump(store, file, indent=2)
    with open(f"{folder}/{name}-line.json", "w", encoding="utf-8") as file:
        json.dump(store, file, ensure_ascii=False, separators=(",", ":"))
PYTHON
# Numbers that Python does not write: past a double's range, in other forms, nested over lines.
printf '%s\n' '{"BestScore": 1e400, "Low": -1E-400, "Neg": -1e99999, "Pad": 1.50E+02, "Zero": -0,' \
    '  "Nested": {' '    "Id": 76561198000000001' '  }}' >"$folder/numbers-by-hand.json"
