// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AutostartOption.h"
#include "app/CVantorelApp.h"
#include "app/CommandLine.h"
#include "app/WindowlessStart.h"
#include "handover/ExitStatus.h"
#ifndef Q_OS_WIN
#include "app/DetachedStart.h"
#include "app/WindowlessProgram.h"
#endif

#include <QCoreApplication>

#include <cstdio>

namespace {

QStringList ArgumentsOf(int argc, char **argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

void Print(std::FILE *stream, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char **argv) {
#ifndef Q_OS_WIN
    // Started by another start of the program, to run without a window.
    if (const std::optional<DetachedStart::Order> order = DetachedStart::TakeOrder()) {
        return RunWindowless(*order, argc, argv);
    }
#endif
    // Read before the application object exists: --help and a bad option need no display.
    const ParsedCommandLine commandLine = ParseCommandLine(ArgumentsOf(argc, argv));
    switch (commandLine.outcome) {
    case ParsedCommandLine::Outcome::ShowHelp:
        Print(stdout, CommandLineHelpText());
        return 0;
    case ParsedCommandLine::Outcome::ShowVersion:
        Print(stdout, VersionText());
        return 0;
    case ParsedCommandLine::Outcome::Refuse:
        Print(stderr, QStringLiteral("vantorel: ") + commandLine.error +
                          QStringLiteral("\nTry 'vantorel --help' for more information.\n"));
        return ExitStatus::BadOption;
    case ParsedCommandLine::Outcome::Run:
        break;
    }
    if (commandLine.options.autostart) {
        const QCoreApplication app(argc, argv);
        const AutostartAnswer answer =
            SetAutostartOf(commandLine.options, QCoreApplication::applicationFilePath());
        Print(answer.exitStatus == ExitStatus::Done ? stdout : stderr,
              (answer.exitStatus == ExitStatus::Done ? QString() : QStringLiteral("vantorel: ")) +
                  answer.text + u'\n');
        return answer.exitStatus;
    }
    // Asked from a terminal, a script or over ssh: the program that runs in the folder answers,
    // and no display is needed.
    if (commandLine.options.control || !DisplayReachable()) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("vantorel"));
        return RunWithoutWindow(commandLine.options, QCoreApplication::arguments().mid(1));
    }
    CVantorelApp app(argc, argv);
    return app.InitInstance(commandLine.options);
}
