#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions of one start, up to the first paint, of the floor and of the program
# (and of another build's startup_probe, when given), under callgrind. Unlike times, the counts
# repeat to a few per cent on a shared machine. Runs under the X display it finds, else
# offscreen. Usage: startup-instructions.sh [another startup_probe]
set -euo pipefail
tools=$(cd "$(dirname "$0")/../build/release/benchmarks" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
[[ -n "${DISPLAY:-}" ]] || export QT_QPA_PLATFORM=offscreen

# Instructions until the first-paint report; the program's first start in a folder writes its
# files, so each runs once untimed first.
count() {
    local program=$1 folder=$2 name=$3 run
    mkdir -p "$folder"
    for run in warm-up counted; do
        (cd "$folder" && exec valgrind --tool=callgrind --callgrind-out-file="$scratch/$name.out" \
            "$program" >"$scratch/$name.txt" 2>"$scratch/$name.log") &
        local job=$!
        until grep -q first-paint "$scratch/$name.txt" 2>/dev/null; do
            kill -0 "$job" 2>/dev/null || { echo "$name ended without a window" >&2; exit 1; }
            sleep 0.1
        done
        callgrind_control --dump "$job" >/dev/null 2>&1
        kill -TERM "$job"
        wait "$job" || true
    done
    callgrind_annotate "$scratch/$name.out.1" 2>/dev/null |
        awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

floor=$(count "$tools/startup_floor" "$scratch/floor" floor)
printf "| instructions to first paint | millions | ratio |\n|---|---:|---:|\n"
printf "| floor | %.1f | 1.00 |\n" "$(echo "$floor / 1000000" | bc -l)"
program=$(count "$tools/startup_probe" "$scratch/program" program)
printf "| program | %.1f | %.2f |\n" "$(echo "$program / 1000000" | bc -l)" \
    "$(echo "$program / $floor" | bc -l)"
if (($#)); then
    other=$(count "$1" "$scratch/other" other)
    printf "| other build's program | %.1f | %.2f |\n" "$(echo "$other / 1000000" | bc -l)" \
        "$(echo "$other / $floor" | bc -l)"
fi
