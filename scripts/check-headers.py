#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compiles every header of src/ and tests/ on its own (-fsyntax-only, in parallel), so that a
header leaning on what its includer happened to include first shows up, even though the unity
builds of the test command would hide it.

Usage: check-headers.py BUILD_FOLDER
The flags are those of the tests that start the program, taken from the build's
compile_commands.json: they see every library's include folders and definitions."""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def compile_flags(build_folder: Path) -> list[str]:
    units = json.loads((build_folder / "compile_commands.json").read_text())
    unit = next(u for u in units if "/tests/app/" in u["file"] or "/tst_app.dir/" in u["file"])
    words = shlex.split(unit["command"])
    if Path(words[0]).name == "ccache":
        words = words[1:]
    flags, skip_next = [words[0]], False
    for word in words[1:]:
        if skip_next:
            skip_next = False
        elif word in ("-o", "-c", "-MF", "-MT"):
            skip_next = True
        elif word not in ("-MD", "-MMD", unit["file"]) and not word.startswith("-fsanitize"):
            flags.append(word)
    return flags


def check(flags: list[str], header: str) -> str:
    # A unit that includes the header and nothing else.
    result = subprocess.run(flags + ["-fsyntax-only", "-x", "c++", "-"], cwd=ROOT,
                            input=f'#include "{ROOT / header}"\n', capture_output=True,
                            text=True)
    failed = result.returncode != 0 or result.stderr
    return f"FAIL: {header}\n{result.stderr}" if failed else ""


def main() -> int:
    build_folder = Path(sys.argv[1]).resolve()
    flags = compile_flags(build_folder)
    headers = sorted(str(path.relative_to(ROOT))
                     for folder in ("src", "tests") for path in (ROOT / folder).rglob("*.h"))
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        failures = [f for f in pool.map(lambda h: check(flags, h), headers) if f]
    print("".join(failures), end="")
    print(f"{len(headers)} headers compiled on their own, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
