#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Under Wine a Unix link to a working folder is a way into the same folder: a start through the
# link finds the program that runs in the folder, and a start in the folder finds the one started
# through the link, at once rather than after the wait for an answer.
#   wine_linked_folder.sh <vantorel.exe> <wine runner>
set -euo pipefail
program=$1
runner=$2
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
first=
cleanup() {
    if [[ -n $first ]]; then
        kill "$first" 2>/dev/null || true
        wait "$first" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/real"
ln -s "$work/real" "$work/link"
for first_in in real link; do
    other=$([[ $first_in == real ]] && echo link || echo real)
    rm -rf "$work/real/_Settings"
    (cd "$work/$first_in" && exec "$runner" "$program") &
    first=$!
    for _ in $(seq 600); do
        [[ -e $work/real/_Settings/.vantorel.lock ]] && break
        sleep 0.1
    done
    status=0
    started=$SECONDS
    (cd "$work/$other" && timeout 60 "$runner" "$program" --status) || status=$?
    if [[ $status != 4 ]]; then
        echo "first in $first_in: --status in $other ended with $status, not 4 (nothing armed)"
        exit 1
    fi
    if ((SECONDS - started >= 8)); then
        echo "first in $first_in: --status in $other waited for the answer's deadline"
        exit 1
    fi
    kill "$first"
    wait "$first" 2>/dev/null || true
    first=
done
echo "a start through a linked folder finds the program"
