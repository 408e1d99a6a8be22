// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/TestChildren.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <utility>
#include <vector>

// The built program, started as a user starts it in a working folder of its own, headless,
// with a runtime folder of its own for its lock and socket. The working folder holds harmless
// actions only, so that no test can arm the machine's power commands.
class ProgramRun {
public:
    ProgramRun() { WriteHarmlessCommands(workingFolder.path()); }
    Q_DISABLE_COPY_MOVE(ProgramRun)

    // A commands file whose actions touch nothing outside the folder: "One" and "Touch".
    static void WriteHarmlessCommands(const QString &folder) {
        QDir(folder).mkpath(QStringLiteral("_Commands"));
        QFile file(folder + QStringLiteral("/_Commands/Commands.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("echo one # One\necho ran > ran.txt # Touch\n");
    }

    QTemporaryDir workingFolder;
    QTemporaryDir runtimeFolder;
    // What the program is started with; a test may change it first.
    QProcessEnvironment environment = headlessEnvironment();
    // Its complaints show in the test's output unless a test reads them.
    QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel;
    // A command that runs the program in its stead, with its arguments ("prlimit", ...).
    QStringList wrapper;
    // The program started; a test may start a copy of it instead.
    QString executable = QStringLiteral(VANTOREL_EXECUTABLE);

    // Started in the working folder unless another directory is given.
    QProcess *start(const QStringList &arguments = {}, const QString &directory = {}) {
        auto *process = new QProcess;
        m_processes.emplace_back(process);
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(directory.isEmpty() ? workingFolder.path() : directory);
        process->setProcessChannelMode(channels);
        EndWithTheTest(*process);
        if (wrapper.isEmpty()) {
            process->start(executable, arguments);
        } else {
            process->start(wrapper.first(), wrapper.mid(1) + QStringList{executable} + arguments);
        }
        return process;
    }

    // The first program of a folder listens, and takes signals, once its socket is there.
    bool waitUntilListening() const {
        return QTest::qWaitFor([this] { return !socketFile().isEmpty(); }, 20000);
    }

    // The socket file in the runtime folder, empty while there is none.
    QString socketFile() const {
        const QStringList names = QDir(runtimeFolder.path()).entryList(QDir::System | QDir::Files);
        const auto socket = std::find_if(names.begin(), names.end(), [](const QString &name) {
            return name.startsWith(QStringLiteral("vantorel-")) &&
                   !name.endsWith(QStringLiteral(".lock"));
        });
        return socket == names.end() ? QString() : runtimeFolder.filePath(*socket);
    }

    QString lockFile() const {
        return workingFolder.filePath(QStringLiteral("_Settings/.vantorel.lock"));
    }

    // The process that holds the folder's lock, 0 for none.
    qint64 lockHolder() const { return ReadWholeFile(lockFile()).split('\n').first().toLongLong(); }

    // What a start that hands over, or asks, made of it.
    struct Ending {
        int exitCode = -1;
        QString output;
        QString errors;
    };

    // Starts the program with the arguments and waits until it ends.
    Ending ask(const QStringList &arguments) {
        const QProcess::ProcessChannelMode forwarded =
            std::exchange(channels, QProcess::SeparateChannels);
        QProcess *process = start(arguments);
        channels = forwarded;
        Ending ending;
        if (process->waitForFinished(30000) && process->exitStatus() == QProcess::NormalExit) {
            ending.exitCode = process->exitCode();
        }
        ending.output = QString::fromLocal8Bit(process->readAllStandardOutput());
        ending.errors = QString::fromLocal8Bit(process->readAllStandardError());
        return ending;
    }

    // What --status --json says of the program running in the folder.
    QJsonObject statusObject() {
        const Ending status = ask({QStringLiteral("--status"), QStringLiteral("--json")});
        return QJsonDocument::fromJson(status.output.toUtf8()).object();
    }

    QStringList exportFiles() const {
        return FolderEntries(workingFolder.filePath(QStringLiteral("_Exports")));
    }

    QString exportText(const QString &name) const {
        return QString::fromUtf8(
            ReadWholeFile(workingFolder.filePath(QStringLiteral("_Exports/") + name)));
    }

    ~ProgramRun() {
        for (const auto &process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

private:
    QProcessEnvironment headlessEnvironment() const {
        QProcessEnvironment headless = QProcessEnvironment::systemEnvironment();
        headless.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        headless.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
        return headless;
    }

    std::vector<std::unique_ptr<QProcess>> m_processes;
};
