#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, headless and without questions; the cross build's
# emulator for its tests and its manual writer.
#   WINEPREFIX               the Wine folder of the build, made on first use
#   VANTOREL_WINE_DLL_DIRS   the folders of the DLLs that the program loads, ":" between them
#   VANTOREL_WINE_COMMAND_DIRS  folders searched first for commands, ":" between them
set -eu
export WINEPREFIX="${WINEPREFIX:?set WINEPREFIX to the Wine folder of the build}"
export WINEDEBUG="${WINEDEBUG:--all}"
# Mono and Gecko are never needed; without this Wine asks whether to install them.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Wine puts WINEPATH, a Windows search path, before its own PATH: drive Z: is the root folder.
# Commands are found there first, and the program's DLLs.
search_path=
remaining="${VANTOREL_WINE_COMMAND_DIRS:-}:${VANTOREL_WINE_DLL_DIRS:-}"
while [ -n "$remaining" ]; do
    folder="${remaining%%:*}"
    case "$remaining" in *:*) remaining="${remaining#*:}" ;; *) remaining= ;; esac
    [ -n "$folder" ] && search_path="${search_path:+$search_path;}Z:$folder"
done
export WINEPATH="$search_path"

# Wine hides the host's QT_* variables from Windows programs and hands on each WINEQT_* as
# QT_*. Qt Test writes to the debugger unless it is told to use stderr.
for variable in $(env | grep -o '^QT_[A-Za-z0-9_]*'); do
    eval "export WINE$variable=\"\${$variable}\""
done
export WINEQT_FORCE_STDERR_LOGGING=1

exec wine "$@"
