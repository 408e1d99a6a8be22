// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "tst_CommandOutcome.h"
#include "tst_Exports.h"
#include "tst_KeepAwake.h"
#include "tst_Warning.h"
#include "tst_ZoneChange.h"

#include <QCoreApplication>

// Puts the listed test classes into one program under a QCoreApplication, which has an event loop
// but needs no display.
VANTOREL_TEST_MAIN(QCoreApplication, TestWarning, TestKeepAwake, TestCommandOutcome, TestExports,
                   TestZoneChange)
