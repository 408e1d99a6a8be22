// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"

#include <QGuiApplication>

VANTOREL_TEST_MAIN(QGuiApplication)
