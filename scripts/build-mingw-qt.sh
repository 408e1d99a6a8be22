#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Qt's base module for 64-bit Windows from the source of Debian's qt6-base
# package, the version of the host's Qt tools, which the Windows build of Vantorel runs:
# Core, Gui, Widgets and Test with the windows, offscreen and minimal platform plugins, and
# nothing that Vantorel does not use. About 35 minutes on 2 cores.
#   scripts/build-mingw-qt.sh FOLDER   installs Qt into FOLDER/qt6-mingw-<version>
# The source and the build stay in FOLDER/qt6-mingw-<version>-work, so an interrupted build
# goes on where it stopped; the install folder appears only once the build is complete.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=$(mkdir -p "$1" && cd "$1" && pwd)

"$root/scripts/install-deps.sh" mingw-qt

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi

package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
qt_version=${package_version%%+*}
prefix=$folder/qt6-mingw-$qt_version
work=$folder/qt6-mingw-$qt_version-work
mkdir -p "$work"

source_dir=$work/qtbase-source
if [[ ! -x $source_dir/configure ]]; then
    # apt-get source needs source entries; add them for the archives that the binary entries
    # of Debian's own list name.
    if ! grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' \
        /etc/apt/sources.list /etc/apt/sources.list.d/; then
        echo "Adding Debian's source entries (apt's sources.list.d/vantorel-deb-src.*)"
        if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
            sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
                "${as_root[@]}" tee /etc/apt/sources.list.d/vantorel-deb-src.sources >/dev/null
        fi
        if [[ -f /etc/apt/sources.list ]]; then
            sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
                "${as_root[@]}" tee /etc/apt/sources.list.d/vantorel-deb-src.list >/dev/null
        fi
    fi
    "${as_root[@]}" apt-get update -qq
    rm -rf "$work/download"
    mkdir -p "$work/download"
    (cd "$work/download" && apt-get source -qq "qt6-base=$package_version")
    rm -rf "$source_dir"
    mv "$work/download/qt6-base-$qt_version"* "$source_dir"
fi

# Installed beside the final folder first, so that a half-done install is never taken for Qt.
staging=$prefix.staging
mkdir -p "$work/build"
cd "$work/build"
if [[ ! -f build.ninja ]]; then
    "$source_dir/configure" -prefix "$staging" -release -shared \
        -qt-host-path /usr \
        -nomake examples -nomake tests -nomake benchmarks \
        -no-opengl -no-dbus -no-icu -no-glib -no-pkg-config -no-zstd \
        -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -qt-doubleconversion \
        -no-libjpeg -no-gif \
        -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent \
        -no-feature-printsupport -no-feature-vulkan -no-feature-direct2d \
        -no-feature-directwrite3 -no-feature-tabletevent -no-feature-androiddeployqt \
        -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW-w64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
fi
cmake --build . --parallel "$(nproc)"
rm -rf "$staging"
cmake --install .
rm -rf "$prefix"
mv "$staging" "$prefix"
echo "Qt $qt_version for Windows is in $prefix"
