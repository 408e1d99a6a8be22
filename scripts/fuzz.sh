#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (part of the sanitizer build, preset "sanitize", which uses clang)
# and runs each for a short, bounded time on its corpus in fuzz/corpus/<target>/. Fails when a
# target crashes or breaks one of its checks.
#   FUZZ_SECONDS        time per target (default 20)
#   FUZZ_BUILD_DIR      build folder (default build/sanitize, as the preset says)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${FUZZ_SECONDS:-20}
build_dir=${FUZZ_BUILD_DIR:-$root/build/sanitize}
targets=(text_lines_fuzzer settings_fuzzer commands_fuzzer later_start_request_fuzzer)

cmake --preset sanitize -S "$root" -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target "${targets[@]}" -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0

# Side by side: the run takes the time of one target, not of all of them.
pids=()
for target in "${targets[@]}"; do
    # New inputs go to a scratch folder, so the corpus in the repository stays small.
    work="$build_dir/fuzz-runs/$target"
    rm -rf "$work"
    mkdir -p "$work/found" "$work/crashes"
    echo "== $target: ${seconds}s, its output in $work/run.log"
    "$build_dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$work/crashes/" "$work/found" "$root/fuzz/corpus/$target" \
        >"$work/run.log" 2>&1 &
    pids+=($!)
done
failed=0
for index in "${!targets[@]}"; do
    if ! wait "${pids[$index]}"; then
        target=${targets[$index]}
        echo "== $target failed:"
        tail -n 40 "$build_dir/fuzz-runs/$target/run.log"
        failed=1
    fi
done
if [ "$failed" -ne 0 ]; then
    exit 1
fi
echo "All fuzz targets ran ${seconds}s each, side by side, without a crash."
