// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Peak memory of the program's process while a command writes much to its error output:
// the runner keeps only the start of the first line, so the peak should not grow with it.
//   command_output_benchmark [megabytes]   (300 by default)

#include "platform/DesktopPlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// The peak resident memory of this process so far, in kilobytes.
qint64 PeakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 300;
    DesktopPlatform platform;
    const qint64 before = PeakResidentKilobytes();
    std::optional<CommandOutcome> outcome;
    QElapsedTimer elapsed;
    elapsed.start();
    platform.runCommand(
        QStringLiteral("head -c %1 /dev/zero | tr '\\\\0' x >&2; exit 1").arg(megabytes << 20),
        &app, [&](const CommandOutcome &ended) {
            outcome = ended;
            app.quit();
        });
    app.exec();
    const qint64 after = PeakResidentKilobytes();
    std::printf("%lld MB to the error output in one line, read in %lld ms\n"
                "peak resident memory: %.1f MB before, %.1f MB after (grew %.1f MB)\n"
                "first error line kept: %lld characters\n",
                megabytes, elapsed.elapsed(), before / 1024.0, after / 1024.0,
                (after - before) / 1024.0, outcome ? qint64(outcome->firstErrorLine.size()) : -1);
    return outcome ? 0 : 1;
}
