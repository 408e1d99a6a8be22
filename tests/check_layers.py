#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the layers of src/, as src/Layers.txt orders them: a folder includes only from folders
below it, every member function of a class is defined in the folder that declares the class,
every source folder has its layer, and README's table of folders lists them in layer order."""
import re
import sys
from pathlib import Path


def read_layers(source: Path) -> dict:
    lines = (line.split("#")[0].split() for line in
             (source / "Layers.txt").read_text(encoding="utf-8").splitlines())
    return {folder: level for level, folders in enumerate(line for line in lines if line)
            for folder in folders}


README_FOLDER = re.compile(r"^\| `src/([a-z]+)` \|", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/[^"]+"', re.M)
CLASS = re.compile(r"^(?:class|struct)\s+(\w+)\s+(?:final\s*)?[:{]", re.M)
# A definition starts its line: "void Session::tick() {", "Session::Session(".
MEMBER = re.compile(r"^(?:[\w:<>,&*]+ )*(\w+)::~?\w+\(", re.M)


def main(source: Path) -> int:
    layers = read_layers(source)
    faults = []
    for folder in sorted(p.name for p in source.iterdir() if p.is_dir()):
        if folder not in layers:
            faults.append(f"{folder}/ has no layer in Layers.txt")
    readme = source.parent / "README.md"
    if readme.exists():
        listed = README_FOLDER.findall(readme.read_text(encoding="utf-8"))
        if listed != list(layers):
            faults.append(f"README's table lists {listed}, Layers.txt {list(layers)}")
    declared_in = {}
    files = sorted(p for p in source.rglob("*") if p.suffix in (".h", ".cpp"))
    for path in files:
        folder = path.relative_to(source).parts[0]
        if folder not in layers:
            continue
        text = path.read_text(encoding="utf-8")
        for included in INCLUDE.findall(text):
            if included in layers and layers[included] > layers[folder] or (
                included != folder and layers.get(included) == layers[folder]
            ):
                faults.append(f"{path.relative_to(source)} includes from {included}/")
        if path.suffix == ".h":
            for name in CLASS.findall(text):
                declared_in[name] = folder
    for path in files:
        folder = path.relative_to(source).parts[0]
        if path.suffix != ".cpp" or folder not in layers:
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
