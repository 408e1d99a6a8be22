// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Both tests are table-driven: Qt Test calls a _data slot first, then runs its partner once per
// row.
class TestIntegerValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsLikeStrtol_data();
    void readsLikeStrtol();
    void fieldValueKeepsLow16Bits_data();
    void fieldValueKeepsLow16Bits();
};
