// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "tst_DesktopPlatform.h"

#include <QApplication>

#ifdef Q_OS_WIN
// Runs the platform tests in one program under a QApplication; the notification and sleep
// inhibitor tests join in only outside Windows.
VANTOREL_TEST_MAIN(QApplication, TestDesktopPlatform)
#else
#include "tst_DesktopNotifications.h"
#include "tst_SleepInhibitor.h"

VANTOREL_TEST_MAIN(QApplication, TestDesktopPlatform, TestDesktopNotifications, TestSleepInhibitor)
#endif
