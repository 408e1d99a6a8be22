// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "tst_InfoList.h"
#include "tst_KeyboardAndReaders.h"
#include "tst_Language.h"
#include "tst_Looks.h"
#include "tst_Requests.h"
#include "tst_StartUp.h"
#include "tst_StartUpFiles.h"
#include "tst_Tray.h"
#include "tst_Window.h"
#include "tst_WindowPlace.h"
#include "tst_WindowWarning.h"

#include <QApplication>

// These tests create widgets, which need a QApplication rather than a QCoreApplication. A class
// can be listed here only after a header included above has declared it.
VANTOREL_TEST_MAIN(QApplication, StartUpTest, StartUpFilesTest, WindowTest, InfoListTest,
                   LanguageTest, WindowPlaceTest, LooksTest, TrayTest, RequestsTest,
                   WindowWarningTest, KeyboardAndReadersTest)
