// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/FileFinding.h"

QString FindingText(const FileFinding &finding, const TextTables &texts) {
    const QString entry = texts.message(finding.entry);
    const QStringList &a = finding.arguments;
    // QString::arg fills several places at once only when it is given them one by one.
    switch (a.size()) {
    case 0:
        return entry;
    case 1:
        return entry.arg(a[0]);
    case 2:
        return entry.arg(a[0], a[1]);
    case 3:
        return entry.arg(a[0], a[1], a[2]);
    case 4:
        return entry.arg(a[0], a[1], a[2], a[3]);
    default:
        Q_ASSERT(a.size() == 5);
        return entry.arg(a[0], a[1], a[2], a[3], a[4]);
    }
}
