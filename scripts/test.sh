#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test: the Release build, the address and
# undefined-behaviour sanitizer build (clang, with the fuzz targets), a short run of each fuzz
# target, and each header compiled on its own. Each target of the two builds is compiled as one
# unit; the time of each phase is printed as it ends.
set -euo pipefail
cd "$(dirname "$0")/.."

phase_start=$SECONDS
phase() {
    echo "=== $1 ($((SECONDS - phase_start)) s since the start)"
}

scripts/install-deps.sh
jobs=$(nproc)

for preset in release sanitize; do
    phase "${preset}: configure and build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$jobs"
    phase "${preset}: tests"
    ctest --preset "$preset" --parallel "$jobs"
done

# The fuzz targets run side by side for a fixed time; the header check runs beside them.
phase "fuzz, and each header on its own beside it"
header_log=build/release/header-check.log
scripts/check-headers.py build/release >"$header_log" 2>&1 &
header_check=$!
scripts/fuzz.sh
header_status=0
wait "$header_check" || header_status=$?
cat "$header_log"
((header_status == 0))

phase "done"
