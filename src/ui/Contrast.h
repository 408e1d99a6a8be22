// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

// How far two colours stand apart for the eye, from 1 (the same) to 21 (black on white), by
// their relative luminance as the common accessibility guidelines measure it.
double ContrastRatio(const QColor &a, const QColor &b);

// The contrast a control's edge needs against what surrounds it to be seen.
inline constexpr double EdgeContrast = 3.0;

// The colour of a control's edge in the palette given: the shade between the window's colour
// and its text's that is nearest the window's yet stands out from the window and from the
// fields' background, in light and dark palettes alike.
QColor EdgeColor(const QPalette &palette);

// The colour of the ring that shows which control has the keyboard focus: the palette's
// highlight where it stands out from the window and the fields, else the window's text colour.
QColor FocusColor(const QPalette &palette);
