#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows installer from the portable folder that scripts/windows.sh writes, with
# wixl (Debian's package wixl) and icotool (icoutils).
# Usage: make-msi.sh PORTABLE_FOLDER VERSION OUTPUT.msi
set -euo pipefail

if (($# != 3)); then
    echo "usage: $0 PORTABLE_FOLDER VERSION OUTPUT.msi" >&2
    exit 2
fi
portable=$(realpath "$1")
version=$2
output=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
icons=$here/../../desktop/icons

[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || {
    echo "make-msi.sh: the version must be MAJOR.MINOR.PATCH, not '$version'" >&2
    exit 2
}
for file in vantorel.exe platforms/qwindows.dll translations/qtbase_de.qm _Help/Help.pdf \
    _Help/Hilfe.pdf; do
    [[ -f $portable/$file ]] || {
        echo "make-msi.sh: $portable has no $file" >&2
        exit 1
    }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The Start menu and Apps & features show the program's icon; Windows picks the size it needs.
icotool --create --output="$scratch/vantorel.ico" \
    "$icons/vantorel-16.png" "$icons/vantorel-32.png" "$icons/vantorel-48.png" \
    --raw="$icons/vantorel-256.png"

# One component for each DLL beside the program. Their GUIDs follow from their paths, so each
# keeps its GUID from version to version.
{
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">'
    echo '  <Fragment>'
    echo '    <DirectoryRef Id="INSTALLFOLDER">'
    for dll in "$portable"/*.dll; do
        name=$(basename "$dll")
        # Identifiers take letters, digits, "_" and "."; "libstdc++-6.dll" has others.
        id=dll_${name//[^A-Za-z0-9_.]/_}
        echo "      <Component Id=\"$id\" Guid=\"*\" Win64=\"yes\">"
        # shellcheck disable=SC2016 # $(var.SourceDir) is wixl's, not the shell's
        printf '        <File Id="%s" Name="%s" Source="$(var.SourceDir)/%s" KeyPath="yes"/>\n' \
            "$id" "$name" "$name"
        echo '      </Component>'
    done
    echo '    </DirectoryRef>'
    echo '    <ComponentGroup Id="RuntimeDlls">'
    for dll in "$portable"/*.dll; do
        name=$(basename "$dll")
        echo "      <ComponentRef Id=\"dll_${name//[^A-Za-z0-9_.]/_}\"/>"
    done
    echo '    </ComponentGroup>'
    echo '  </Fragment>'
    echo '</Wix>'
} >"$scratch/dlls.wxs"

mkdir -p "$(dirname "$output")"
output=$(realpath "$output")
# wixl looks for the files it packs relative to the folder it runs in.
ln -s "$portable" "$scratch/portable"
(cd "$scratch" && wixl --arch x64 --output "$output" \
    --define "Version=$version" --define SourceDir=portable --define IconFile=vantorel.ico \
    "$here/vantorel.wxs" dlls.wxs)
