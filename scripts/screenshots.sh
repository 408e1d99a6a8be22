#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the window: docs/screenshots/{en,de}-{light,dark}.png, the
# program's end ({en,de}-program-{list,chosen}.png), every week (weekly-{en,de}.png) and the wake
# (wake-{en,de}.png).
#
#   scripts/screenshots.sh [PROGRAM]
#
# PROGRAM is the built vantorel (default: the newest of build/{run,unity,release}/src/vantorel).
# Each picture is a first start, as a new user meets the program, under a virtual X server with
# a window manager, in a temporary working folder whose actions run only `true`, with HOME and
# the XDG folders in that temporary folder too. The language comes from LANGUAGE, as at any
# first start. The dark pictures take their palette from qt6ct's "darker" colour scheme, the way
# a desktop without a Qt theme of its own gives Qt programs a dark palette.
set -euo pipefail
exec </dev/null

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-}
if [[ -z $program ]]; then
    # The build made last, which is the one just changed.
    for candidate in "$root"/build/{run,unity,release}/src/vantorel; do
        if [[ -x $candidate && (-z $program || $candidate -nt $program) ]]; then
            program=$candidate
        fi
    done
fi
if [[ -z $program || ! -x $program ]]; then
    echo "screenshots.sh: no built vantorel found; build it (cmake --preset run &&" \
        "cmake --build --preset run) or name it as the argument" >&2
    exit 1
fi
program=$(realpath "$program")
output=$root/docs/screenshots
dark_colours=/usr/share/qt6ct/colors/darker.conf

"$root/scripts/install-deps.sh" screenshots

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# The X server takes the first free display and tells its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $scratch/display ]] && break
    sleep 0.1
done
display=$(<"$scratch/display")
if [[ -z $display ]]; then
    echo "screenshots.sh: the virtual X server did not start" >&2
    exit 1
fi
export DISPLAY=:$display

home=$scratch/home
mkdir -p "$home/.config/qt6ct" "$home/.local/share" "$home/.cache" "$home/.local/state"
install -d -m 700 "$scratch/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CACHE_HOME=$home/.cache XDG_STATE_HOME=$home/.local/state \
    XDG_RUNTIME_DIR=$scratch/runtime LANG=C.UTF-8
unset LC_ALL LC_MESSAGES QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE \
    WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<EOF
[Appearance]
custom_palette=true
color_scheme_path=$dark_colours
EOF

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# A window mapped before the window manager is up may never be framed: wait until it names itself
# on the root window.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
# The pointer stays away from the window, whose buttons turn red under it.
xdotool mousemove 1020 760

# The window of a process, once it is mapped: within half a minute, since a first start on a busy
# machine may take a while.
window_of() {
    local pid=$1 window
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        if [[ -n $window ]]; then
            echo "$window"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# The window with its frame, as the screen shows it: the window's ancestor just below the root.
frame_geometry() {
    local frame=$1 root parent
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    while parent=$(xwininfo -children -id "$frame" |
        sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p') && [[ $parent != "$root" ]]; do
        frame=$parent
    done
    xwininfo -id "$frame" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
             /Width:/ {w=$2} /Height:/ {h=$2} END {printf "%dx%d+%d+%d", w, h, x, y}'
}

# Starts Vantorel in a folder of harmless actions of its own, in the language, with the settings of
# the environment given before "--" and the arguments after it; sets pid and window once the
# window is mapped.
launch() {
    local name=$1 language=$2 folder settings=()
    shift 2
    while [[ $# -gt 0 && $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    [[ $# -gt 0 ]] && shift
    folder=$scratch/$name
    mkdir -p "$folder/_Commands"
    printf 'true # Hibernate\ntrue # Logoff\ntrue # Reboot\n' >"$folder/_Commands/Commands.txt"
    (cd "$folder" && exec env LANGUAGE="$language" "${settings[@]}" "$program" "$@") \
        >"$folder/output.txt" 2>&1 &
    pid=$!
    pids+=("$pid")
    if ! window=$(window_of "$pid"); then
        echo "screenshots.sh: no window for $name:" >&2
        cat "$folder/output.txt" >&2
        exit 1
    fi
}

mkdir -p "$output"
for language in en de; do
    for palette in light dark; do
        theme=()
        if [[ $palette == dark ]]; then
            theme=(QT_QPA_PLATFORMTHEME=qt6ct)
        fi
        launch "$language-$palette" "$language" "${theme[@]}" --
        # The first paint, the first tick's lines and the window manager's frame settle.
        sleep 1
        import -window root -crop "$(frame_geometry "$window")" +repage \
            "$output/$language-$palette.png"
        kill "$pid"
        wait "$pid" || true
        echo "$output/$language-$palette.png"
    done
done

# When a program ends, in both languages (docs/screenshots/{en,de}-program-{list,chosen}.png): the
# list of running programs with a search typed, then the window with the program chosen. The
# programs are stand-ins under other names, one with a window whose process the desktop names.
stand_ins=$scratch/bin
mkdir -p "$stand_ins"
cp /bin/sleep "$stand_ins/ffmpeg"
cp "$(command -v xmessage)" "$stand_ins/blender"
"$stand_ins/ffmpeg" 600 &
pids+=($!)
"$stand_ins/blender" -title "Render: shot 12" "Rendering frame 812 of 2400" &
blender=$!
pids+=("$blender")
for _ in $(seq 200); do
    blender_window=$(xdotool search --onlyvisible --name "Render" 2>/dev/null | head -n 1 || true)
    [[ -n $blender_window ]] && break
    sleep 0.05
done
# An old X client names no process of its own; the window manager would, for a newer one.
xprop -id "$blender_window" -f _NET_WM_PID 32c -set _NET_WM_PID "$blender"
xdotool windowmove "$blender_window" 600 500
for language in en de; do
    launch "$language-program" "$language" --
    sleep 1
    xdotool windowactivate --sync "$window"
    # From Start, where the focus goes as the window comes up, past the wake box on to the choice,
    # its second one, on to the button, and the list opens.
    xdotool key --delay 100 Tab Tab Tab Tab Tab Tab Tab Down Tab Tab space
    sleep 1
    xdotool type --delay 100 ble
    sleep 0.5
    picker=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -v "^$window\$" | head -n 1)
    import -window root -crop "$(frame_geometry "$picker")" +repage \
        "$output/$language-program-list.png"
    xdotool key Return
    sleep 0.5
    import -window root -crop "$(frame_geometry "$window")" +repage \
        "$output/$language-program-chosen.png"
    kill "$pid"
    wait "$pid" || true
    echo "$output/$language-program-list.png $output/$language-program-chosen.png"
done

# Every week and the wake, in both languages (docs/screenshots/weekly-{en,de}.png,
# wake-{en,de}.png): a start with the options that the README names beside each picture.
shoot() {
    local name=$1 language=$2
    shift 2
    launch "$name" "$language" -- "$@"
    sleep 1
    import -window root -crop "$(frame_geometry "$window")" +repage "$output/$name.png"
    kill "$pid"
    wait "$pid" || true
    echo "$output/$name.png"
}
for language in en de; do
    shoot "weekly-$language" "$language" --every "Mon-Fri 18:00" --action Reboot --start
    shoot "wake-$language" "$language" --at 23:30 --action Reboot --wake
done
