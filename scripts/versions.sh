# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts, with $root set to the project's folder: the program's version, which
# project() in CMakeLists.txt states, and the version of the Qt that the Windows build uses.
vantorel_version=$(sed -n 's/^project(Vantorel VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
windows_qt_version=6.4.2
