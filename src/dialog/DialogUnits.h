// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>

// The font the window's dialog units are measured in.
QFont DialogFont();

// Dialog units: a quarter of the font's average character width across, an eighth of its
// height down. Measured once, so placing many controls costs no further font look-ups.
class DialogUnits {
public:
    explicit DialogUnits(const QFont &font);
    QRect toPixels(const QRect &dialogUnits) const;

private:
    int m_baseX;
    int m_baseY;
};
