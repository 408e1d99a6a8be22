// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/CommandRunner.h"
#include "support/FakeShell.h"
#include "support/TestMain.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

class TestCommandRunner : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commandBesideAnotherIsNamed_data();
    void commandBesideAnotherIsNamed();
    void stillRunningLeavesOutWhatHasEnded();
};

namespace {

struct RunnerFixture {
    FakeShell shell;
    TextTables texts;
    CommandRunner runner{shell, texts};
    QStringList lines;

    RunnerFixture() {
        texts.selectAll(Language::English);
        QObject::connect(&runner, &CommandRunner::ended,
                         [this](const QString &line) { lines.append(line); });
    }

    // Ends the running command that started as the index-th of those still running.
    void end(int index) {
        const auto ended = shell.runningCommands.takeAt(index);
        ended(CommandOutcome{});
    }
};

const QString Ended = QStringLiteral("The executed command ended with the exit status 0.");

} // namespace

// Each character is one event: 'a', 'b', 'c' start those commands, a digit ends the command at
// that place among the running ones. `lines` are the lines told, in order.
void TestCommandRunner::commandBesideAnotherIsNamed_data() {
    QTest::addColumn<QString>("events");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("alone") << "a0" << QStringList{Ended};
    QTest::newRow("one after the other") << "a0b0" << QStringList{Ended, Ended};
    QTest::newRow("overlapping, the first ends first")
        << "ab00" << QStringList{"a: " + Ended, "b: " + Ended};
    QTest::newRow("overlapping, the second ends first")
        << "ab10" << QStringList{"b: " + Ended, "a: " + Ended};
    QTest::newRow("a third after the overlap")
        << "ab00c0" << QStringList{"a: " + Ended, "b: " + Ended, Ended};
}

void TestCommandRunner::commandBesideAnotherIsNamed() {
    QFETCH(QString, events);
    QFETCH(QStringList, lines);

    RunnerFixture fixture;
    for (const QChar event : events) {
        if (event.isDigit()) {
            fixture.end(event.digitValue());
        } else {
            fixture.runner.run(QString(event));
        }
    }

    QCOMPARE(fixture.lines, lines);
}

// Closing asks what still runs: a command that has ended unseen tells its end first.
void TestCommandRunner::stillRunningLeavesOutWhatHasEnded() {
    RunnerFixture fixture;
    fixture.runner.run(QStringLiteral("a"));
    fixture.runner.run(QStringLiteral("b"));
    fixture.end(0);

    QCOMPARE(fixture.runner.stillRunning(), QStringList{"b"});
    fixture.shell.commandsEndedUnseen = true;
    QCOMPARE(fixture.runner.stillRunning(), QStringList());
    QCOMPARE(fixture.lines, QStringList({"a: " + Ended, "b: " + Ended}));
}

VANTOREL_TEST_CLASS(TestCommandRunner)

#include "tst_CommandRunner.moc"
