#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Vantorel for 64-bit Windows in Release, runs every test under Wine without a
# display, and writes the portable folder and its zip:
#   build/windows/vantorel-<version>-windows-x86_64/ and build/windows/vantorel-<version>-windows-x86_64.zip
# Qt for Windows comes from ../shared/windows/ beside the project when it is there, else from
# ${XDG_CACHE_HOME:-~/.cache}/vantorel/, else it is built from Debian's source into that cache.
#   WINDOWS_BUILD_DIR   build folder (default build/windows)
set -euo pipefail
# Nothing may wait for an answer.
exec </dev/null
export DEBIAN_FRONTEND=noninteractive

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${WINDOWS_BUILD_DIR:-$root/build/windows}
source "$root/scripts/versions.sh"
qt_version=$windows_qt_version
shared_qt=$root/../shared/windows/qt6-mingw-$qt_version-x86_64.tar.xz
cache_dir=${XDG_CACHE_HOME:-$HOME/.cache}/vantorel
mingw=x86_64-w64-mingw32

step() {
    echo "=== windows: $* (${SECONDS}s)"
}

step "packages"
"$root/scripts/install-deps.sh" windows

step "Qt $qt_version for Windows"
if [[ -f $shared_qt ]]; then
    qt_prefix=$root/build/qt6-mingw-$qt_version
    if [[ ! -f $qt_prefix.unpacked || $shared_qt -nt $qt_prefix.unpacked ]]; then
        rm -rf "$qt_prefix" "$qt_prefix.unpacking"
        mkdir -p "$qt_prefix.unpacking"
        tar -C "$qt_prefix.unpacking" -xJf "$shared_qt"
        mv "$qt_prefix.unpacking/qt6-mingw" "$qt_prefix"
        rmdir "$qt_prefix.unpacking"
        touch "$qt_prefix.unpacked"
    fi
    echo "from $shared_qt"
else
    qt_prefix=$cache_dir/qt6-mingw-$qt_version
    if [[ ! -x $qt_prefix/bin/qt-cmake ]]; then
        echo "not in the cache: building it from Debian's source"
        "$root/scripts/build-mingw-qt.sh" "$cache_dir"
    fi
    echo "from $qt_prefix"
fi

step "configure"
"$qt_prefix/bin/qt-cmake" --fresh -S "$root" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/MinGW-w64.cmake" \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 -DVANTOREL_PRECOMPILED_QT=OFF \
    -DVANTOREL_BENCHMARKS=OFF
cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"
}
export WINEPREFIX
WINEPREFIX=$(cache_value VANTOREL_WINE_PREFIX)

# Made once before anything runs under Wine, so that parallel programs never race to make it.
step "Wine folder $WINEPREFIX"
"$root/cmake/wine-run.sh" wineboot --init
wineserver --wait

step "build"
cmake --build "$build_dir" --parallel "$(nproc)"

step "tests under Wine"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
wineserver --wait

step "portable folder"
name=vantorel-$vantorel_version-windows-x86_64
package=$build_dir/$name
rm -rf "$package" "$package.zip"
mkdir -p "$package/platforms" "$package/_Help" "$package/translations"
cp "$build_dir/src/vantorel.exe" "$package/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$package/platforms/"
# Qt's German words; a translation file is the same on every system.
cp /usr/share/qt6/translations/qtbase_de.qm "$package/translations/"
cp "$build_dir/workdir/_Help/Help.pdf" "$build_dir/workdir/_Help/Hilfe.pdf" "$package/_Help/"

# The DLLs that the program and its plugin import, and theirs in turn, from the Qt and MinGW
# folders; any other import is a DLL of Windows itself.
IFS=: read -ra dll_folders <<<"$(cache_value VANTOREL_WINE_DLL_DIRS)"
pending=("$package/vantorel.exe" "$package/platforms/qwindows.dll")
while ((${#pending[@]})); do
    binary=${pending[0]}
    pending=("${pending[@]:1}")
    for dll in $("$mingw-objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
        [[ -e $package/$dll ]] && continue
        for folder in "${dll_folders[@]}"; do
            if [[ -f $folder/$dll ]]; then
                cp "$folder/$dll" "$package/"
                pending+=("$package/$dll")
                break
            fi
        done
    done
done
"$mingw-strip" --strip-unneeded "$package"/*.exe "$package"/*.dll "$package"/platforms/*.dll
(cd "$build_dir" && cmake -E tar cf "$name.zip" --format=zip "$name")

step "done"
ls -l "$package" "$package/platforms"
echo "Portable folder: $package"
echo "Zip: $package.zip ($(du -h "$package.zip" | cut -f1))"
