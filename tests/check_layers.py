#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the layers of src/: a folder includes only from folders below it, and every member
function of a class is defined in the folder that declares the class."""
import re
import sys
from pathlib import Path

LAYERS = {
    "texts": 0,
    "datetime": 1,
    "platform": 2,
    "countdown": 2,
    "files": 3,
    "session": 4,
    "handover": 4,
    "ui": 5,
    "dialog": 6,
    "app": 7,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/[^"]+"', re.M)
CLASS = re.compile(r"^(?:class|struct)\s+(\w+)\s+(?:final\s*)?[:{]", re.M)
# A definition starts its line: "void Session::tick() {", "Session::Session(".
MEMBER = re.compile(r"^(?:[\w:<>,&*]+ )*(\w+)::~?\w+\(", re.M)


def main(source: Path) -> int:
    faults = []
    declared_in = {}
    files = sorted(p for p in source.rglob("*") if p.suffix in (".h", ".cpp"))
    for path in files:
        folder = path.relative_to(source).parts[0]
        if folder not in LAYERS:
            continue
        text = path.read_text(encoding="utf-8")
        for included in INCLUDE.findall(text):
            if included in LAYERS and LAYERS[included] > LAYERS[folder] or (
                included != folder and LAYERS.get(included) == LAYERS[folder]
            ):
                faults.append(f"{path.relative_to(source)} includes from {included}/")
        if path.suffix == ".h":
            for name in CLASS.findall(text):
                declared_in[name] = folder
    for path in files:
        folder = path.relative_to(source).parts[0]
        if path.suffix != ".cpp" or folder not in LAYERS:
            continue
        for owner in set(MEMBER.findall(path.read_text(encoding="utf-8"))):
            home = declared_in.get(owner)
            if home is not None and home != folder:
                faults.append(f"{path.relative_to(source)} defines members of {owner}, "
                              f"declared in {home}/")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
