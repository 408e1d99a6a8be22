// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ProgramRun.h"

#include <QFileInfo>
#include <QTemporaryFile>

// The started program's wall clock under libfaketime, moved by the test while the program runs;
// its monotonic and boot clocks run on untouched, so those alone show no sleep and no setting.
class ShiftedClock {
public:
    static QString Library() {
        return QStringLiteral("/usr/lib/" VANTOREL_MULTIARCH "/faketime/libfaketimeMT.so.1");
    }
    static bool Available() { return QFileInfo::exists(Library()); }

    // The run's program starts on the shifted clock, not yet moved.
    bool applyTo(ProgramRun &run) {
        if (!m_offset.open() || !shiftBy("+0")) {
            return false;
        }
        run.environment.insert(QStringLiteral("LD_PRELOAD"), Library());
        run.environment.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), m_offset.fileName());
        run.environment.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
        run.environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        return true;
    }

    // The clock now shows the real time moved by the offset, as libfaketime writes it ("+3600",
    // "-1h").
    bool shiftBy(const QByteArray &offset) {
        return m_offset.resize(0) && m_offset.write(offset + '\n') > 0 && m_offset.flush();
    }

private:
    QTemporaryFile m_offset;
};
