#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Vantorel in its working folder
# build/release/workdir, where the user manual already lies in _Help.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"

cd build/release/workdir
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display found: starting Vantorel in a virtual X server (xvfb-run)."
    exec xvfb-run -a ../src/vantorel
fi
exec ../src/vantorel
