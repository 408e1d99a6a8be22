// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "tst_Commands.h"
#include "tst_ErrorTexts.h"
#include "tst_ExportHousekeeping.h"
#include "tst_Folders.h"
#include "tst_SaveLeftovers.h"
#include "tst_Settings.h"
#include "tst_TextFile.h"

// Builds one test program from the listed classes on a QCoreApplication, which needs no display; a
// further class needs its header above and its name here.
VANTOREL_TEST_MAIN(QCoreApplication, TestTextFile, TestSettings, TestCommands,
                   TestExportHousekeeping, TestErrorTexts, TestSaveLeftovers, TestFolders)
