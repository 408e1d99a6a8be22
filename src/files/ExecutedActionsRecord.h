// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The run's time-stamped log of what was started, stopped and run. It only grows;
// every export file holds the whole of it as it was when the file was written.
class ExecutedActionsRecord {
public:
    void appendLine(const QString &timeText, const QString &text);
    const QString &text() const { return m_text; }
    // Puts the lines an earlier run of the folder wrote, which this run goes on with, first.
    void takeEarlierLines(const QString &lines) { m_text.prepend(lines); }

private:
    QString m_text;
};

// The name of the export file written at the moment that the time text stands for. When that
// name is taken by a file this run did not write, the next variant is tried: " (2)" and on
// before the extension, which keeps the date where housekeeping reads it.
QString ExportFileName(const QString &timeText, int variant = 1);
