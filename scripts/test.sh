#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the Release build, the
# address and undefined-behaviour sanitizer build, and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

for preset in release sanitize; do
    echo "=== ${preset}: build and test"
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$jobs"
    ctest --preset "$preset" --parallel "$jobs"
done

echo "=== fuzz"
scripts/fuzz.sh
