// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the file work that grows with the user's files: the export housekeeping over a full
// export folder and the reading of a large commands file. Prints the best of a few runs.
#include "files/Commands.h"
#include "files/ExportHousekeeping.h"
#include "files/TextFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <utility>

namespace {

constexpr int ExportFileCount = 10000;
constexpr qint64 CommandsFileBytes = 10 * 1024 * 1024;
constexpr int Runs = 5;

void WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("Cannot write %s", qPrintable(path));
    }
}

// One export file per day before today, oldest first, named as the program names them.
void FillExportFolder(const QString &folder, const QDate &today) {
    for (int age = 1; age <= ExportFileCount; ++age) {
        const QString name = today.addDays(-age).toString(u"yyyy-MM-dd") +
                             QStringLiteral("_12.00.00 ExecutedActions.txt");
        WriteFile(folder + name, "2024-03-01_12.00.00: Start of the Vantorel application.\n");
    }
}

// Many short action lines, as a generated commands file would have them.
QByteArray ManyShortLines() {
    QByteArray bytes;
    for (int i = 0; bytes.size() < CommandsFileBytes; ++i) {
        bytes += "systemctl start backup-" + QByteArray::number(i) + ".service # Backup " +
                 QByteArray::number(i) + "\r\n";
    }
    return bytes;
}

// Ten lines of a megabyte each.
QByteArray FewLongLines() {
    QByteArray bytes;
    for (int i = 0; i < 10; ++i) {
        bytes += "echo " + QByteArray(1024 * 1024, 'x') + " # Long " + QByteArray::number(i) + '\n';
    }
    return bytes;
}

// The shortest of a few runs, in milliseconds; prepare runs untimed before each.
double BestMilliseconds(const std::function<void()> &prepare, const std::function<void()> &work) {
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < Runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return static_cast<double>(best) / 1e6;
}

void PrintRow(const char *task, double milliseconds) {
    std::printf("| %-66s | %9.1f |\n", task, milliseconds);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        qFatal("No temporary folder");
    }
    const QString exportFolder = folder.path() + QStringLiteral("/_Exports/");
    const QString commandsFile = folder.path() + QStringLiteral("/Commands.txt");
    QDir().mkpath(exportFolder);

    const QDate today(2024, 3, 1);
    const auto noPreparation = [] {
    };

    std::printf("| %-66s | %9s |\n|%s|%s|\n", "task", "best ms", QByteArray(68, '-').constData(),
                QByteArray(11, '-').constData());

    FillExportFolder(exportFolder, today);
    // Seen from the day of the oldest file, none is outdated: everything is listed and judged.
    PrintRow("RemoveOutdatedExports, 10,000 files, none outdated",
             BestMilliseconds(noPreparation, [&] {
                 RemoveOutdatedExports(exportFolder, today.addDays(-ExportFileCount));
             }));
    PrintRow("RemoveOutdatedExports, 10,000 files, 9,944 outdated and deleted",
             BestMilliseconds([&] { FillExportFolder(exportFolder, today); },
                              [&] { RemoveOutdatedExports(exportFolder, today); }));

    const std::pair<const char *, QByteArray> commandFiles[] = {
        {"10 MB, short lines", ManyShortLines()},
        {"10 MB, 1 MB lines", FewLongLines()},
    };
    // What was read stays until the next run's preparation: freeing it is no part of reading.
    QStringList lines;
    ActionList actions;
    for (const auto &[shape, bytes] : commandFiles) {
        WriteFile(commandsFile, bytes);
        PrintRow(qPrintable(QStringLiteral("ReadTextLines, %1").arg(QLatin1StringView(shape))),
                 BestMilliseconds([&] { lines = QStringList(); },
                                  [&] { ReadTextLines(commandsFile, lines); }));
        PrintRow(qPrintable(QStringLiteral("ReadCommandsFile, %1").arg(QLatin1StringView(shape))),
                 BestMilliseconds([&] { actions = ActionList(); },
                                  [&] { ReadCommandsFile(commandsFile, actions); }));
    }
    return 0;
}
