// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "tst_Fonts.h"
#include "tst_HelpDialog.h"
#include "tst_TextTables.h"

#include <QApplication>

VANTOREL_TEST_MAIN(QApplication, TestTextTables, TestHelpDialog, TestFonts)
