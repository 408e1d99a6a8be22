// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The caption as a control shows it, with the letter that Alt and it reach the control by
// marked: "H&our". The letters are unique among the window's controls in each language;
// a caption without one (the step buttons' "+" and "-") comes back as it is.
QString WithMnemonic(const QString &caption);
