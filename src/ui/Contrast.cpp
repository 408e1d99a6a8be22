// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB curve of each channel before weighting it. The weights add up to 1, so black
// gives 0 and white 1; alpha is ignored.
double RelativeLuminance(const QColor &color) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// The order of the arguments does not matter. The 0.05 keeps the divisor above zero: white against
// black gives 1.05 / 0.05 = 21.
double LuminanceContrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A share of 0 gives the first colour and 1 the second; the result is opaque.
QColor Mixed(const QColor &from, const QColor &to, double share) {
    const auto channel = [share](int a, int b) {
        return int(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

constexpr int ShadeSteps = 40;

} // namespace

double ContrastRatio(const QColor &a, const QColor &b) {
    return LuminanceContrast(RelativeLuminance(a), RelativeLuminance(b));
}

QColor EdgeColor(const QPalette &palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const double windowLuminance = RelativeLuminance(window);
    const double baseLuminance = RelativeLuminance(palette.color(QPalette::Base));
    // Walks from the window's colour towards the text's, so the first hit is the nearest. With
    // window and base white and text black, step 16 (grey 153) reaches about 2.85 and step 17
    // (grey 147) about 3.07, which is returned.
    for (int step = 1; step < ShadeSteps; ++step) {
        const QColor shade = Mixed(window, text, double(step) / ShadeSteps);
        const double shadeLuminance = RelativeLuminance(shade);
        if (LuminanceContrast(shadeLuminance, windowLuminance) >= EdgeContrast &&
            LuminanceContrast(shadeLuminance, baseLuminance) >= EdgeContrast) {
            return shade;
        }
    }
    // The fallback is returned even if its own contrast is below EdgeContrast.
    return text;
}

QColor FocusColor(const QPalette &palette) {
    const QColor highlight = palette.color(QPalette::Highlight);
    if (ContrastRatio(highlight, palette.color(QPalette::Window)) >= EdgeContrast &&
        ContrastRatio(highlight, palette.color(QPalette::Base)) >= EdgeContrast) {
        return highlight;
    }
    return palette.color(QPalette::WindowText);
}
