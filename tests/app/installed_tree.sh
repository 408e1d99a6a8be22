#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a desktop user gets it: installed into a prefix of its own, started by its
# desktop entry's Exec line under a virtual X server, with a home of its own. It must keep to
# its user data folder, and its Help button must open the installed manual.
# Usage: installed_tree.sh BUILD_FOLDER APPLICATION_ID
set -euo pipefail

build_folder=$1
application_id=$2
scratch=$(mktemp -d)
finish() {
    local program_pid
    program_pid=$(cat "$scratch/pid" 2>/dev/null || true)
    if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill -KILL "$program_pid"
    fi
    rm -rf "$scratch"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$scratch/prefix
cmake --install "$build_folder" --prefix "$prefix" --strip >/dev/null

# Installed with --strip, the program carries no symbol table.
if readelf --section-headers "$prefix/bin/vantorel" | grep -q '\.symtab'; then
    fail "the installed program is not stripped"
fi

entry=$prefix/share/applications/$application_id.desktop
for file in "$entry" \
    "$prefix/share/metainfo/$application_id.metainfo.xml" \
    "$prefix/share/icons/hicolor/scalable/apps/$application_id.svg" \
    "$prefix/share/man/man1/vantorel.1" \
    "$prefix/share/vantorel/help/Help.pdf" \
    "$prefix/share/vantorel/help/Hilfe.pdf"; do
    [[ -f $file ]] || fail "not installed: $file"
done
# The helper that holds the alarm clock lies where the program looks for it, beside its own folder.
[[ -x $prefix/libexec/vantorel/vantorel-wake ]] || fail "not installed: libexec/vantorel/vantorel-wake"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$application_id.png
    [[ -f $icon ]] || fail "not installed: $icon"
done
[[ $(sed -n 's/^Icon=//p' "$entry") == "$application_id" ]] || fail "the entry's icon is not $application_id"

# A desktop runs the Exec line through PATH, in the home folder.
home=$scratch/home
runtime=$scratch/runtime
fake_bin=$scratch/bin
opened=$scratch/opened
mkdir -p "$home" "$fake_bin"
mkdir -m 700 "$runtime"
cat >"$fake_bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$1" >>"$opened"
EOF
chmod +x "$fake_bin/xdg-open"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ $exec_line == *--user-folder* ]] || fail "the entry does not start the program in the user data folder"

cd "$home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME QT_QPA_PLATFORM LANGUAGE
export HOME=$home XDG_RUNTIME_DIR=$runtime PATH=$fake_bin:$prefix/bin:$PATH LC_ALL=C.UTF-8
# A desktop session has its own bus; without one, the bus library would start one and note
# it in the home folder.
dbus-run-session -- xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    bash -c 'set -euo pipefail
             # The Exec line has no field codes: its words are the command and its arguments.
             '"$exec_line"' &
             program=$!
             echo "$program" >"$1"
             window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Vantorel$" | head -n 1)
             eval "$(xdotool getwindowgeometry --shell "$window")"
             # The Help button sits at (117..164, 14..36) of the window'"'"'s 373 by 187 dialog units.
             x=$((WIDTH * 1405 / 3730)); y=$((HEIGHT * 25 / 187))
             for _ in $(seq 30); do
                 xdotool mousemove --window "$window" "$x" "$y" click 1
                 sleep 1
                 [[ -s $2 ]] && break
             done
             kill -TERM "$program"
             wait "$program"' \
    started-by-test "$scratch/pid" "$opened" || fail "the program did not start, or did not end by SIGTERM with status 0"

[[ -s $opened ]] || fail "Help opened nothing"
expected=$(realpath "$prefix/share/vantorel/help/Help.pdf")
[[ $(head -n 1 "$opened") == "$expected" ]] || fail "Help opened $(head -n 1 "$opened"), not $expected"

# Nothing but the user data folder appears in the home folder.
strays=$(cd "$home" && find . -mindepth 1 \
    ! -path ./.local ! -path ./.local/share ! -path ./.local/share/vantorel \
    ! -path './.local/share/vantorel/*')
[[ -z $strays ]] || fail "the program left in the home folder: $strays"
for folder in _Exports _Help _Settings _Commands; do
    [[ -d $home/.local/share/vantorel/$folder ]] || fail "no $folder in the user data folder"
done
[[ -n $(ls "$home/.local/share/vantorel/_Exports") ]] || fail "SIGTERM wrote no export file"
echo "installed tree: stripped program, desktop entry, user data folder and installed manual as expected"
