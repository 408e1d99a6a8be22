// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start, as its main function runs it without options, with a first-paint
// report for the start-up benchmark.
#include "FirstPaintReport.h"
#include "app/CVantorelApp.h"
#include "app/CommandLine.h"

int main(int argc, char **argv) {
    CVantorelApp app(argc, argv);
    ReportFirstPaint(app);
    return app.InitInstance(CommandLineOptions());
}
