#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and its manuals in Release (nothing else: the
# tests and benchmarks are for scripts/test.sh) and starts Vantorel in its working folder
# build/run/workdir, where the user manual already lies in _Help.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset run
cmake --build --preset run --parallel "$(nproc)"

cd build/run/workdir
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display found: starting Vantorel in a virtual X server (xvfb-run)."
    exec xvfb-run -a ../src/vantorel
fi
exec ../src/vantorel
