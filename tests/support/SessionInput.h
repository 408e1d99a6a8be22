// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"
#include "session/Session.h"
#include "support/FakePlatform.h"

#include <QMetaType>
#include <QStringList>

// Test tables hold times and fields.
Q_DECLARE_METATYPE(LocalTime)
Q_DECLARE_METATYPE(Field)

// The six field texts as one list, year first, as the window shows them.
inline QStringList FieldList(const FieldTexts &fields) {
    QStringList texts;
    for (const Field field : AllFields) {
        texts.append(fields[field]);
    }
    return texts;
}

// An information line without its number: "07: Start pressed." reads "Start pressed.".
inline QString WithoutLineNumber(const QString &line) {
    return line.section(QStringLiteral(": "), 1, -1);
}

// Types the six texts, year first, into the fields, as a user does in the window.
inline void EnterFields(Session &session, const QStringList &texts) {
    qsizetype text = 0;
    for (const Field field : AllFields) {
        session.editField(field, texts.value(text++));
    }
}

// Enters the event time into the six fields as typed text and starts the action named, as a
// user does in the window.
inline void ArmAt(Session &session, const LocalTime &event, const QString &action) {
    EnterFields(session, FieldList(FieldTextsOf(event)));
    session.setActionText(action);
    session.start();
}

// Lets the given ticks of 250 ms pass for the program's timers, with the clock standing still.
inline void PassTicks(FakePlatform &platform, int ticks) {
    platform.passTime(qint64(ticks) * 1000 / TicksPerSecond);
}

// Lets the given seconds pass: the timers run, the fake clock moving one second on just before
// the fourth tick of each.
inline void TickSeconds(Session &, FakePlatform &platform, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        PassTicks(platform, TicksPerSecond - 1);
        platform.advanceClock(1);
        PassTicks(platform, 1);
    }
}
