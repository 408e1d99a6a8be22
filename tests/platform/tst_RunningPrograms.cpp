// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DesktopPlatform.h"
#include "platform/ProcessWatcher.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <algorithm>

class TestRunningPrograms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsAChildUntilItEnds();
};

namespace {

std::optional<RunningProgram> Listed(DesktopPlatform &platform, qint64 pid) {
    const QList<RunningProgram> programs = platform.runningPrograms();
    const auto found = std::find_if(programs.begin(), programs.end(),
                                    [pid](const RunningProgram &each) { return each.pid == pid; });
    return found == programs.end() ? std::nullopt : std::optional<RunningProgram>(*found);
}

} // namespace

// The list a user chooses the program from: a sleep of the test's own with its name, the test
// itself left out, and the sleep gone once it has ended.
void TestRunningPrograms::listsAChildUntilItEnds() {
    DesktopPlatform platform;
    QProcess sleep;
#ifdef Q_OS_WIN
    // The command interpreter waits for the input that the test never closes.
    const QString name = QStringLiteral("cmd.exe");
    sleep.start(name, {});
#else
    const QString name = QStringLiteral("sleep");
    sleep.start(name, {QStringLiteral("600")});
#endif
    QVERIFY(sleep.waitForStarted());
    const qint64 pid = sleep.processId();
    // Until the child has taken its program, it is a copy of the test under the test's name.
    QTRY_COMPARE(ProcessWatcher::nameOf(pid).toLower(), name);

    const std::optional<RunningProgram> listed = Listed(platform, pid);
    QVERIFY(listed);
    QCOMPARE(listed->name.toLower(), name);
    QCOMPARE(listed->executable.toLower(), name);
    // Offscreen, no desktop tells a title.
    QCOMPARE(listed->windowTitle, QString());
    QVERIFY(!Listed(platform, QCoreApplication::applicationPid()));
    // The kernel's own threads are no programs of the user's, even for root.
    if (ProcessWatcher::nameOf(2) == QStringLiteral("kthreadd")) {
        QVERIFY(!Listed(platform, 2));
    }

    sleep.kill();
    QVERIFY(sleep.waitForFinished());
    QVERIFY(!Listed(platform, pid));
}

VANTOREL_TEST_CLASS(TestRunningPrograms)
#include "tst_RunningPrograms.moc"
