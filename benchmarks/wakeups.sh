#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What waiting costs, measured on the real program (a Release build), by hand, never by CTest:
# wake-ups per second (voluntary context switches of all its threads) while it shows its window
# offscreen with nothing armed, armed for an hour with the window minimized, stopped with it
# minimized, armed with the window shown, and without a window armed for an hour; then how late
# the action's command starts after its second, over a number of arms.
#   VANTOREL            the program (default build/release/src/vantorel)
#   WAKEUP_SECONDS      how long each state is measured (default 60)
#   LATENESS_ARMS       how many arms the lateness is measured over (default 20)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${VANTOREL:-$root/build/release/src/vantorel}
seconds=${WAKEUP_SECONDS:-60}
arms=${LATENESS_ARMS:-20}
folder=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$folder"' EXIT

mkdir -p "$folder/_Commands" "$folder/_Settings"
printf 'date +%%s.%%N >> stamps.txt # Stamp\n' >"$folder/_Commands/Commands.txt"
printf 'Language = English\n' >"$folder/_Settings/Settings.txt"

# The voluntary context switches of each thread of the process so far, one "tid count" a line.
switches() {
    for status in /proc/"$1"/task/*/status; do
        awk -v tid="$(basename "$(dirname "$status")")" \
            '/^voluntary_ctxt_switches/ { print tid, $2 }' "$status" 2>/dev/null || true
    done
}

# Counted by thread: one that ends meanwhile (an idle pool thread, say) takes its earlier
# switches along, which must not count against the time measured.
measure() {
    local before after
    before=$(switches "$pid")
    sleep "$seconds"
    after=$(switches "$pid")
    printf '%s\n' "$before" "--" "$after" |
        awk -v s="$seconds" -v what="$1" '
            $1 == "--" { later = 1; next }
            !later { start[$1] = $2; next }
            { n += $2 - ($1 in start ? start[$1] : 0) }
            END { printf "%-32s %6.2f wake-ups/s\n", what, n / s }'
}

wait_for_lock_holder() {
    for _ in $(seq 100); do
        if "$program" --folder "$folder" --status >/dev/null 2>&1 ||
            [ $? -eq 4 ]; then
            return 0
        fi
        sleep 0.1
    done
    echo "the program did not come up" >&2
    exit 1
}

# Shown, offscreen, nothing armed; armed, once the hide countdown has put the window away
# (minimized: offscreen has no tray to hide it to); stopped there; armed and brought back.
QT_QPA_PLATFORM=offscreen "$program" --folder "$folder" >/dev/null 2>&1 &
pid=$!
wait_for_lock_holder
measure "shown, not armed"
arm_for_an_hour() {
    QT_QPA_PLATFORM=offscreen "$program" --folder "$folder" --in 1h --action Stamp --start \
        >/dev/null 2>&1
    # Past the hide countdown, which counts the first seconds after Start.
    sleep 15
}
arm_for_an_hour
measure "armed, minimized"
"$program" --folder "$folder" --cancel >/dev/null 2>&1 || true
sleep 1
measure "not armed, minimized"
arm_for_an_hour
# A later start without options brings the window back, and it stays.
QT_QPA_PLATFORM=offscreen "$program" --folder "$folder" >/dev/null 2>&1
sleep 1
measure "armed, shown"
"$program" --folder "$folder" --cancel >/dev/null 2>&1 || true
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# Without a display: the program that waits in the background.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS \
    "$program" --folder "$folder" --in 1h --action Stamp --start >/dev/null 2>&1
pid=$(pgrep -n -f -- "--folder $folder" || true)
if [ -n "$pid" ]; then
    # It counts the hide countdown's seconds too.
    sleep 15
    measure "armed, without a window (hidden)"
    "$program" --folder "$folder" --cancel >/dev/null 2>&1 || true
fi

# Lateness: each arm for 3 s ahead, its due second read back from --status --json.
count_stamps() {
    if [ -f "$folder/stamps.txt" ]; then wc -l <"$folder/stamps.txt"; else echo 0; fi
}
sleep 2
rm -f "$folder/stamps.txt"
late=()
for _ in $(seq "$arms"); do
    before=$(count_stamps)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS \
        "$program" --folder "$folder" --in 3s --action Stamp --start >/dev/null 2>&1
    due=$("$program" --folder "$folder" --status --json |
        python3 -c 'import json, sys, datetime
print(datetime.datetime.fromisoformat(json.load(sys.stdin)["due"]).timestamp())')
    for _ in $(seq 100); do
        [ "$(count_stamps)" -gt "$before" ] && break
        sleep 0.1
    done
    stamp=$(tail -n 1 "$folder/stamps.txt")
    late+=("$(awk -v s="$stamp" -v d="$due" 'BEGIN { printf "%.3f", s - d }')")
    # The program ends once nothing is armed; the next arm starts a new one.
    sleep 1
done
printf '%s\n' "${late[@]}" | sort -n |
    awk '{ v[NR] = $1 } END { printf "command late over %d arms: min %.3f s, median %.3f s, max %.3f s\n", NR, v[1], v[int((NR + 1) / 2)], v[NR] }'
