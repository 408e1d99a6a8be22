#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's PNG sizes from vantorel.svg (Debian package librsvg2-bin). The PNGs are
# committed, so only a change of the drawing needs this.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" vantorel.svg --output "vantorel-$size.png"
done
