#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the README's run command as a new user meets it: a fresh clone of each given revision
# (default: HEAD), scripts/run.sh started under a virtual X server of its own, until the
# Vantorel window is mapped. The Debian packages must already be there, so only the build
# counts. Revisions run one after the other, so give them in the order to compare.
set -euo pipefail
repository=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
revisions=("$@")
((${#revisions[@]})) || revisions=(HEAD)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
for revision in "${revisions[@]}"; do
    clone="$scratch/$(git -C "$repository" rev-parse --short "$revision")"
    git clone -q --no-checkout "$repository" "$clone"
    git -C "$clone" checkout -q "$(git -C "$repository" rev-parse "$revision")"
    echo "Load average before $revision: $(cut -d' ' -f1-3 /proc/loadavg)"
    # The window counts as shown once xdotool finds it mapped; it polls twice a second.
    xvfb-run -a bash -c '
        start=$(date +%s.%N)
        "$1/scripts/run.sh" >"$1/run.log" 2>&1 &
        # run.sh ends by becoming the program, so the job is the program then.
        if timeout 3600 xdotool search --sync --onlyvisible --name "^Vantorel$" >/dev/null; then
            end=$(date +%s.%N)
            printf "%s: window after %.0f s\n" "$2" "$(echo "$end - $start" | bc)"
        else
            echo "$2: no window; see $1/run.log"
        fi
        kill -TERM $! || true
        wait' _ "$clone" "$revision"
done
