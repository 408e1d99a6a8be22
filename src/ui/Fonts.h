// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// A font whose line height fits the given cell height in pixels, the way the window's
// fonts are described; a face that is missing is replaced by the system's substitute, and
// the font names the face really used, so that further fonts of its family skip the search
// for a substitute.
QFont FontWithCellHeight(const QString &faceName, int cellHeight, int weight, bool italic);
