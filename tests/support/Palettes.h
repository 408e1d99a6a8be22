// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

// Colour schemes a user may have chosen for the desktop, beside the default one.
inline QPalette DarkPalette() {
    // Without a colour group, setColor sets the active, inactive and disabled groups alike, so
    // disabled text in these roles is no dimmer than enabled text.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 48));
    palette.setColor(QPalette::WindowText, QColor(235, 235, 235));
    // Darker than Window (30 against 45), while Button is lighter (60), so the three surfaces stay
    // distinct.
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(235, 235, 235));
    palette.setColor(QPalette::Button, QColor(60, 60, 64));
    palette.setColor(QPalette::ButtonText, QColor(255, 255, 255));
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return palette;
}

// Window, Base and Button share black, so only text colour separates them: white for WindowText,
// yellow for Text and ButtonText.
inline QPalette HighContrastPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::yellow);
    palette.setColor(QPalette::Button, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::yellow);
    // The only light background here, hence black text on it.
    palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}
