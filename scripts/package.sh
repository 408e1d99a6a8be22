#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the packages that users install, into build/packages/:
#   vantorel_<version>_amd64.deb    for Debian 12: CPack (cmake/Packaging.cmake) on a Release
#                                   build of its own in build/package, with Debian's build flags
#   vantorel-<version>-x86_64.msi   for Windows: wixl (packaging/windows) on the portable folder
#                                   that scripts/windows.sh writes into build/windows
# The Windows build is reused when it is up to date with the sources; otherwise, or when it is
# missing, scripts/windows.sh runs first (cross-build and tests under Wine).
#   WINDOWS_BUILD_DIR   the Windows build folder (default build/windows), as for scripts/windows.sh
set -euo pipefail
# Nothing may wait for an answer.
exec </dev/null
export DEBIAN_FRONTEND=noninteractive

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$root/build/package
windows_build_dir=${WINDOWS_BUILD_DIR:-$root/build/windows}
output_dir=$root/build/packages

step() {
    echo "=== package: $* (${SECONDS}s)"
}

# Two runs in one checkout would rebuild and rewrite the same folders under each other.
mkdir -p "$output_dir"
exec 9>"$output_dir/.lock"
flock --nonblock 9 || {
    echo "package.sh: another package.sh or check-packages.sh runs in this checkout" >&2
    exit 1
}

step "packages"
"$root/scripts/install-deps.sh" package

step "Debian package: configure"
# The flags Debian builds its own packages with, all hardening included, without the debug
# information that the package would strip anyway.
cd "$root"
export DEB_CXXFLAGS_MAINT_STRIP=-g DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake --fresh -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF -DVANTOREL_BENCHMARKS=OFF \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 -DVANTOREL_PRECOMPILED_QT=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
source "$root/scripts/versions.sh"
version=$vantorel_version

step "Debian package: build"
cmake --build "$build_dir" --parallel "$(nproc)"

step "Debian package: pack"
deb=vantorel_${version}_amd64.deb
rm -f "$output_dir/$deb"
(cd "$build_dir" && cpack -G DEB -B "$build_dir/cpack")
cp "$build_dir/cpack/$deb" "$output_dir/"

step "Windows build"
portable=$windows_build_dir/vantorel-$version-windows-x86_64
# Ninja's dry run names every step that the sources' changes call for in the program and its
# manuals: none, and the portable folder written after the last build holds them as the sources
# make them.
windows_current() {
    [[ -f $portable/vantorel.exe && -f $windows_build_dir/build.ninja ]] &&
        [[ ! $windows_build_dir/src/vantorel.exe -nt $portable/vantorel.exe ]] &&
        [[ $(ninja -C "$windows_build_dir" -n vantorel help_pdfs 2>/dev/null | tail -n 1) == \
            "ninja: no work to do." ]]
}
if windows_current; then
    echo "reusing $portable"
else
    echo "$portable is missing or older than the sources: running scripts/windows.sh"
    WINDOWS_BUILD_DIR=$windows_build_dir "$root/scripts/windows.sh"
fi

step "Windows installer"
msi=vantorel-$version-x86_64.msi
rm -f "$output_dir/$msi"
"$root/packaging/windows/make-msi.sh" "$portable" "$version" "$output_dir/$msi"

step "done"
ls -l "$output_dir/$deb" "$output_dir/$msi"
