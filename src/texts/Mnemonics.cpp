// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/Mnemonics.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace {

// Looks up a finished caption in a fixed table that pairs plain texts with the same texts carrying
// an ampersand, which Qt reads as the mark of the Alt letter. English and German rows share the
// table, so the lookup needs no language. The views point at string literals, which outlive every
// call.
struct MarkedCaption {
    // Has to equal the shown text character for character, down to "…" and umlauts; a reworded
    // caption silently loses its letter.
    QStringView caption;
    // Repeats the caption with one ampersand added; no check compares the two, so change both
    // together.
    QStringView marked;
};

// Captions that both languages share (Start, Reset, Min, Sec) have one letter in both. The
// program picker's, at the end, are unique in its own window.
constexpr std::array<MarkedCaption, 42> MarkedCaptions{{
    {u"Start", u"&Start"},
    {u"Reset", u"&Reset"},
    {u"Min", u"M&in"},
    {u"Sec", u"S&ec"},
    {u"Help", u"&Help"},
    {u"German", u"&German"},
    {u"Validate", u"&Validate"},
    {u"Loop", u"&Loop"},
    {u"Year", u"&Year"},
    {u"Month", u"&Month"},
    {u"Day", u"&Day"},
    {u"Hour", u"H&our"},
    {u"Action", u"&Action"},
    {u"Invisible", u"Invisi&ble"},
    {u"Cancel", u"&Cancel"},
    {u"Postpone 10 minutes", u"&Postpone 10 minutes"},
    {u"Hilfe", u"&Hilfe"},
    {u"Englisch", u"En&glisch"},
    {u"Prüfen", u"&Prüfen"},
    {u"Schleife", u"Sch&leife"},
    {u"Jahr", u"&Jahr"},
    {u"Monat", u"&Monat"},
    {u"Tag", u"&Tag"},
    {u"Stunde", u"St&unde"},
    {u"Aktion", u"&Aktion"},
    {u"Unsichtbar", u"U&nsichtbar"},
    {u"Abbrechen", u"A&bbrechen"},
    {u"10 Minuten verschieben", u"10 Minuten &verschieben"},
    {u"From now", u"&From now"},
    {u"Ab jetzt", u"Ab jet&zt"},
    {u"Wake the computer for this", u"&Wake the computer for this"},
    {u"Computer dafür aufwecken", u"&Computer dafür aufwecken"},
    {u"Choose the program…", u"Choose &the program…"},
    {u"Programm wählen…", u"Programm &wählen…"},
    {u"Search:", u"&Search:"},
    {u"Suchen:", u"&Suchen:"},
    {u"Wait for every program of this name, new ones too",
     u"&Wait for every program of this name, new ones too"},
    {u"Auf jedes Programm dieses Namens warten, auch neue",
     u"&Auf jedes Programm dieses Namens warten, auch neue"},
    {u"Choose", u"C&hoose"},
    {u"Wählen", u"&Wählen"},
    // Every week shows no Day field, whose letter it takes.
    {u"Start with the desktop", u"Start with the &desktop"},
    {u"Mit dem Desktop starten", u"Mit dem &Desktop starten"},
}};

} // namespace

QString WithMnemonic(const QString &caption) {
    // Whole texts are compared, case included, so "Choose" finds "C&hoose" and never the row of
    // "Choose the program…".
    const auto found =
        std::find_if(MarkedCaptions.begin(), MarkedCaptions.end(),
                     [&caption](const MarkedCaption &marked) { return marked.caption == caption; });
    // "Hour" returns "H&our", reached by Alt+O; "+" matches no row and returns unmarked.
    return found == MarkedCaptions.end() ? caption : found->marked.toString();
}
