#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the packages that scripts/package.sh wrote into build/packages/, as their users meet them:
# - the Debian package: lintian finds no error and no warning; apt installs it on this machine
#   with what it needs, the installed program runs, and apt removes every file of it again;
# - the Windows installer, under Wine in a Wine folder of its own: msiexec installs it silently
#   into Program Files with its Start-menu shortcut and its entry in Apps & features, the
#   installed program runs and works in the user's own data folder, a newer version replaces it
#   in place, and msiexec uninstalls it without a trace.
# It installs and removes a system package, so it runs as root on a machine that is not someone's
# desktop (CI); it refuses when Vantorel is installed from elsewhere.
#   WINDOWS_BUILD_DIR   the Windows build folder (default build/windows), as for scripts/windows.sh
set -euo pipefail
exec </dev/null
export DEBIAN_FRONTEND=noninteractive

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
packages=$root/build/packages

step() {
    echo "=== check packages: $* (${SECONDS}s)"
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$root/scripts/versions.sh"
version=$vantorel_version
deb=$packages/vantorel_${version}_amd64.deb
msi=$packages/vantorel-$version-x86_64.msi
[[ -f $deb && -f $msi ]] || fail "no $deb or $msi: run scripts/package.sh first"
# Not while scripts/package.sh rewrites the packages, nor twice at once.
exec 9>"$packages/.lock"
flock --nonblock 9 || fail "another package.sh or check-packages.sh runs in this checkout"
((EUID == 0)) || fail "installing a Debian package needs root"
# dpkg's state of the package: "installed", "config-files" and so on; empty when dpkg knows
# nothing of it, or "not-installed" when it only remembers it.
package_state() {
    dpkg-query -W -f='${db:Status-Status}' vantorel 2>/dev/null || true
}
gone() {
    [[ -z $(package_state) || $(package_state) == not-installed ]]
}
gone || fail "vantorel is on this machine already ($(package_state)); the check would remove it"
"$root/scripts/install-deps.sh" check-packages

scratch=$(mktemp -d)
program_pid=
finish() {
    if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill -KILL "$program_pid"
    fi
    if [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]]; then
        wineserver -k 2>/dev/null || true
    fi
    if ! gone; then
        apt-get remove -y -qq vantorel >/dev/null || true
    fi
    rm -rf "$scratch"
}
trap finish EXIT

# Waits up to SECONDS for COMMAND to succeed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

step "lintian"
# Every tag that remains is named in the README; a new error or warning fails the check.
lintian --allow-root --display-info --pedantic --fail-on error,warning "$deb"

step "Debian package: install"
apt-get install -y -qq "$deb" >/dev/null
[[ $(package_state) == installed ]] || fail "apt did not install vantorel: $(package_state)"
package_files=()
while read -r path; do
    [[ -f $path ]] && package_files+=("$path")
done < <(dpkg -L vantorel)
entry=/usr/share/applications/org.vantorel.Vantorel.desktop
for file in /usr/bin/vantorel "$entry" /usr/share/metainfo/org.vantorel.Vantorel.metainfo.xml \
    /usr/share/man/man1/vantorel.1.gz /usr/share/doc/vantorel/copyright \
    /usr/share/vantorel/help/Help.pdf /usr/share/vantorel/help/Hilfe.pdf; do
    [[ -f $file ]] || fail "not installed: $file"
done
desktop-file-validate "$entry"
# The helper that wakes the computer holds the one capability it needs.
helper=/usr/libexec/vantorel/vantorel-wake
[[ -x $helper ]] || fail "not installed: $helper"
capabilities=$(getcap "$helper")
[[ $capabilities == "$helper cap_wake_alarm=ep" ]] || fail "getcap says: ${capabilities:-nothing}"
said=$(vantorel --version | head -n 1)
[[ $said == "Vantorel $version" ]] || fail "vantorel --version says: $said"

step "Debian package: the desktop entry's command, offscreen"
# As the menu starts it, in a home of its own: it must make its folders in the user data folder.
home=$scratch/home
mkdir -p "$home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
user_folder=$home/.local/share/vantorel
# The Exec line has no field codes: its words are the command and its arguments.
read -ra command < <(sed -n 's/^Exec=//p' "$entry")
(cd "$home" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "${command[@]}") >"$scratch/program.log" 2>&1 &
program_pid=$!
linux_program_settled() {
    [[ -d $user_folder/_Exports && -f $user_folder/_Settings/Settings.txt &&
        -f $user_folder/_Commands/Commands.txt ]] &&
        kill -0 "$program_pid" 2>/dev/null
}
wait_for 60 linux_program_settled ||
    fail "the installed program did not start in $user_folder: $(cat "$scratch/program.log")"
kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
program_pid=
((status == 0)) || fail "the installed program ended by SIGTERM with status $status"

step "Debian package: remove"
apt-get remove -y -qq vantorel >/dev/null
gone || fail "apt remove left vantorel in the state $(package_state)"
for file in "${package_files[@]}"; do
    [[ ! -e $file ]] || fail "apt remove left $file"
done
for folder in /usr/share/vantorel /usr/share/doc/vantorel; do
    [[ ! -e $folder ]] || fail "apt remove left $folder"
done
echo "installed, ran and removed; ${#package_files[@]} files came and went"

step "Windows installer: a Wine folder of its own"
# Wine's own home, data and menu folders lie in the scratch folder, and it makes no menu entries
# on this machine for what the installer puts into the Start menu.
export HOME=$scratch/wine-home
export XDG_DATA_HOME=$HOME/data XDG_CONFIG_HOME=$HOME/config WINEPREFIX=$scratch/wine WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
wine wineboot --init
wineserver --wait

program_files=$WINEPREFIX/drive_c/Program\ Files/Vantorel
# Windows puts the shortcut of a per-machine install into the Start menu of all users; Wine's
# msiexec puts it into that of the installing user.
wine_user=$WINEPREFIX/drive_c/users/$(id -un)
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vantorel.lnk"
    "$wine_user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vantorel.lnk")
portable=${WINDOWS_BUILD_DIR:-$root/build/windows}/vantorel-$version-windows-x86_64

# The entries of Apps & features, from the registry as Wine keeps it on disk once it has ended.
apps_entries() {
    wineserver --wait
    python3 - "$WINEPREFIX/system.reg" <<'EOF'
import re, sys
section = None
entries = {}
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    header = re.match(r"^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion"
                      r"\\\\Uninstall\\\\([^\]\\]+)\]", line)
    if header:
        section = entries.setdefault(header.group(1), {})
        continue
    if line.startswith("["):
        section = None
        continue
    value = re.match(r'^"(DisplayName|DisplayVersion|Publisher)"="(.*)"$', line.rstrip("\n"))
    if section is not None and value:
        section[value.group(1)] = value.group(2)
for entry in entries.values():
    if entry.get("DisplayName") == "Vantorel":
        fields = ("DisplayName", "DisplayVersion", "Publisher")
        print("|".join(entry.get(field, "") for field in fields))
EOF
}

# Runs msiexec ACTION PACKAGE silently and waits until Wine has finished.
run_msiexec() {
    local status=0
    wine msiexec "$1" "$(winepath --windows "$2")" /qn || status=$?
    wineserver --wait
    ((status == 0)) || fail "msiexec $1 $2 ended with status $status"
}

check_installed() {
    local expected_version=$1
    [[ -f $program_files/vantorel.exe ]] || fail "no vantorel.exe in Program Files"
    for file in platforms/qwindows.dll translations/qtbase_de.qm _Help/Help.pdf _Help/Hilfe.pdf; do
        [[ -f $program_files/$file ]] || fail "not installed: Program Files/Vantorel/$file"
    done
    for dll in "$portable"/*.dll; do
        [[ -f $program_files/$(basename "$dll") ]] || fail "not installed: $(basename "$dll")"
    done
    local shortcut found=0
    for shortcut in "${shortcuts[@]}"; do
        [[ -f $shortcut ]] || continue
        found=$((found + 1))
        # A shortcut holds its target's path in the system's code page and its arguments in
        # UTF-16.
        python3 - "$shortcut" <<'EOF' || fail "the shortcut does not start vantorel.exe --user-folder"
import sys
link = open(sys.argv[1], "rb").read()
sys.exit(b"C:\\Program Files\\Vantorel\\vantorel.exe\0" not in link
         or "--user-folder".encode("utf-16-le") not in link)
EOF
    done
    ((found == 1)) || fail "$found Start-menu shortcuts instead of one"
    [[ $(apps_entries) == "Vantorel|$expected_version|Vantorel developers" ]] ||
        fail "Apps & features lists: $(apps_entries)"
}

check_removed() {
    [[ ! -e $program_files ]] || fail "the uninstall left $(find "$program_files")"
    local shortcut
    for shortcut in "${shortcuts[@]}"; do
        [[ ! -e $shortcut ]] || fail "the uninstall left the Start-menu shortcut $shortcut"
    done
    [[ -z $(apps_entries) ]] || fail "the uninstall left in Apps & features: $(apps_entries)"
}

step "Windows installer: install"
run_msiexec /i "$msi"
check_installed "$version"
# Started as Windows starts it, with nothing on the search path: the DLLs must be its own.
installed_program='C:\Program Files\Vantorel\vantorel.exe'
said=$(wine "$installed_program" --version | tr -d '\r' | head -n 1)
[[ $said == "Vantorel $version" ]] || fail "the installed vantorel.exe --version says: $said"

step "Windows installer: the shortcut's command"
# With the one platform plugin it comes with, Windows' own, on Wine without a display: it must
# make its folders and files in the user's own data folder.
windows_user_folder=$wine_user/AppData/Local/vantorel
wine "$installed_program" --user-folder >"$scratch/windows-program.log" 2>&1 &
program_pid=$!
windows_program_settled() {
    [[ -d $windows_user_folder/_Exports && -f $windows_user_folder/_Settings/Settings.txt &&
        -f $windows_user_folder/_Commands/Commands.txt ]] && kill -0 "$program_pid" 2>/dev/null
}
wait_for 60 windows_program_settled ||
    fail "vantorel.exe did not start in $windows_user_folder: $(cat "$scratch/windows-program.log")"
# Without a display it has no window to close: Wine ends it.
wineserver -k
wait "$program_pid" || true
program_pid=
wineserver --wait
for folder in _Exports _Settings _Commands; do
    [[ ! -e $program_files/$folder ]] || fail "the program wrote $folder into Program Files"
done

step "Windows installer: uninstall"
run_msiexec /x "$msi"
check_removed

step "Windows installer: a newer version replaces an older one in place"
newer_version=${version%.*}.$((${version##*.} + 1))
newer_msi=$scratch/vantorel-$newer_version-x86_64.msi
"$root/packaging/windows/make-msi.sh" "$portable" "$newer_version" "$newer_msi"
run_msiexec /i "$msi"
check_installed "$version"
run_msiexec /i "$newer_msi"
check_installed "$newer_version"
run_msiexec /x "$newer_msi"
check_removed

step "done"
