// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Qt Test pairs each slot here with its _data partner by name, so both must be renamed together.
class TestErrorTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void explainsTheErrorNumber_data();
    void explainsTheErrorNumber();
    void fileErrorLineNamesFileAndReason_data();
    void fileErrorLineNamesFileAndReason();
};
