#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of one job, when missing; every script's list is here. Without
# a name, those of the build, the tests and the program:
#   install-deps.sh [build | windows | package | check-packages | screenshots | mingw-qt]
set -euo pipefail

job=${1:-build}
case $job in
build)
    packages=(
        build-essential cmake
        qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
        fonts-dejavu-core xdg-utils tzdata
        xvfb xauth weston qt6-wayland
        python3 dbus-daemon python3-dbusmock libfaketime
        xdotool desktop-file-utils appstream groff-base mandoc reuse
        clang libclang-rt-14-dev
        libcap2-bin
    )
    ;;
windows)
    packages=(cmake ninja-build xz-utils qt6-base-dev qt6-base-dev-tools fonts-dejavu-core
        g++-mingw-w64-x86-64-posix wine wine64 qt6-translations-l10n)
    ;;
package)
    packages=(build-essential cmake ccache qt6-base-dev qt6-base-dev-tools libgl-dev
        fonts-dejavu-core dpkg-dev file wixl icoutils)
    ;;
check-packages)
    packages=(lintian desktop-file-utils python3 wine wine64 wixl icoutils libcap2-bin)
    ;;
screenshots)
    packages=(xvfb xauth openbox imagemagick qt6ct xdotool x11-utils)
    ;;
mingw-qt)
    packages=(dpkg-dev cmake ninja-build perl qt6-base-dev qt6-base-dev-tools
        g++-mingw-w64-x86-64-posix)
    ;;
*)
    echo "install-deps.sh: no package list named $job" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi
