// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "tst_HelpDocument.h"
#include "tst_SingleInstance.h"
#include "tst_StartUpBox.h"

#include <QApplication>

#ifdef Q_OS_WIN
// Gathers the test classes into one program that runs them on a QApplication. Windows gets three
// of them; elsewhere the list also takes in the classes whose headers are included only in that
// branch.
VANTOREL_TEST_MAIN(QApplication, TestHelpDocument, TestSingleInstance, TestStartUpBox)
#else
#include "tst_CommandLine.h"
#include "tst_FirstStart.h"
#include "tst_LaterStartAnswers.h"
#include "tst_PassedUnseen.h"
#include "tst_StartOptions.h"
#include "tst_Termination.h"

VANTOREL_TEST_MAIN(QApplication, TestCommandLine, TestHelpDocument, TestFirstStart,
                   TestLaterStartAnswers, TestPassedUnseen, TestSingleInstance, TestStartOptions,
                   TestStartUpBox, TestTermination)
#endif
