// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/Ticks.h"
#include "datetime/WeeklySchedule.h"
#include "files/FileFinding.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

inline constexpr int MinLoopTime = 1;
inline constexpr int MaxLoopTime = 60;
inline constexpr int DefaultWarningTime = 60;
inline constexpr int MaxWarningTime = 24 * 60 * 60;

// A weekly schedule kept armed from one start to the next: its action, its days and time, and
// the occurrence armed last, so that one that passed while no Vantorel ran is known.
struct KeptSchedule {
    WeeklySchedule schedule;
    // Seconds since 1970-01-01 00:00:00 UTC.
    qint64 occurrence = 0;
    QString action;

    friend bool operator==(const KeptSchedule &, const KeptSchedule &) = default;
};

// The values kept in the settings file between runs, as they are before it is read.
struct SettingsValues {
    QString language = QStringLiteral("English");
    QPoint startPosition{0, 0};
    bool hideWhenActive = false;
    int loopTime = MinLoopTime; // seconds between two countdown steps
    int loopTicks() const { return loopTime * TicksPerSecond; }
    // Seconds before the action that a warning comes; 0 for none.
    int warningTime = DefaultWarningTime;
    // The machine is kept from sleeping while an action is armed.
    bool keepAwake = true;
    // Armed again at every start; none in files of earlier versions.
    std::optional<KeptSchedule> schedule;
    // The computer is woken for each occurrence of the schedule; not in files of earlier
    // versions.
    bool scheduleWake = false;
};

struct Settings {
    SettingsValues values;
    // Why the first reading attempt failed; shown once the information list can take it.
    QString deferredMessage;
};

// The language of a new settings file: the first of the desktop's languages, in the user's order,
// that Vantorel has; English when it has none of them.
QString FirstStartLanguage(const QStringList &uiLanguages);

// What reading the settings file found beside the values.
struct SettingsReading {
    // What the file held that was not taken as it stood, in the order found: a form it cannot be
    // read in, unreadable lines and values, values outside their range.
    QList<FileFinding> findings;
    // Why the file could not be read, when the default file was written and read in its place.
    std::optional<FileFinding> replaced;
    // Why not even the default file could be read; then nothing was read.
    std::optional<FileFinding> unread;
};

// Reads the settings file into the values. When it cannot be read, the default file (in the
// first of the desktop's languages that Vantorel has) is written and read instead. The failures
// are entries to be told in both languages with their error number, since the language may
// not be known yet; the findings are to be told in the language the file chose.
SettingsReading ReadSettingsFile(const QString &path, SettingsValues &values,
                                 const QStringList &uiLanguages);

// The text of the settings file: the default file (only the language taken from the
// values) or the current values with the window's position as the start position.
QString SettingsFileText(const SettingsValues &values, bool useDefaults, QPoint windowPosition);

// Returns 0, or the error number that kept the file from being written.
int WriteSettingsFile(const QString &path, const SettingsValues &values, bool useDefaults,
                      QPoint windowPosition);
