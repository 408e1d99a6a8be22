// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "tst_ArmedCountdown.h"
#include "tst_Countdown.h"
#include "tst_ExecutedActions.h"
#include "tst_StartRefusal.h"
#include "tst_WorkingFolder.h"
#include "tst_WriteFailures.h"

#include <QApplication>

// Runs the listed test classes in one executable under a QApplication, which widgets need; a new
// class needs its header above and its name here.
VANTOREL_TEST_MAIN(QApplication, TestCountdown, TestStartRefusal, TestExecutedActions,
                   TestArmedCountdown, TestWriteFailures, TestWorkingFolder)
