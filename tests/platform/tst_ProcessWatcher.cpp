// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProcessWatcher.h"
#include "support/TestMain.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(ProcessWatcher::Ending)

class TestProcessWatcher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void endOfAProcessIsTold_data();
    void endOfAProcessIsTold();
    void nothingMatchingIsRefused();
    void anIdWithAnotherNameIsRefused();
    void lastProcessOfTheNameEnds();
    void stoppedWatchTellsNothing();
    void withoutAHoldTheStartTimeTells_data();
    void withoutAHoldTheStartTimeTells();
    void reusedPidIsNeverTakenForTheProgram();
};

namespace {

// A child of this test, started from the program given, its input a pipe: it ends when the
// pipe closes. The test, not Qt, reaps it, so the watcher may read how it ended.
class Child {
public:
    explicit Child(const QString &program) {
        int pipeEnds[2] = {-1, -1};
        // Closed on exec, so that no later child holds the pipe open.
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
            return;
        }
        const QByteArray path = QFile::encodeName(program);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(pipeEnds[0], STDIN_FILENO);
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
            ::execl(path.constData(), path.constData(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[0]);
        m_input = pipeEnds[1];
    }
    ~Child() {
        end();
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    qint64 pid() const { return m_pid; }
    void end() {
        if (m_input >= 0) {
            ::close(std::exchange(m_input, -1));
        }
    }
    void kill() { ::kill(m_pid, SIGKILL); }
    // Waits until the child has taken its program, so that the name is the program's.
    bool started(const QString &name) {
        return QTest::qWaitFor([this, &name] { return ProcessWatcher::nameOf(m_pid) == name; });
    }

private:
    pid_t m_pid = -1;
    int m_input = -1;
};

// The cat program under a name no other process has.
QString UniqueCat(const QTemporaryDir &folder) {
    const QString path = folder.filePath(QStringLiteral("vwatch%1").arg(::getpid()));
    QFile::copy(QStringLiteral("/bin/cat"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    return path;
}

} // namespace

void TestProcessWatcher::initTestCase() {
    qRegisterMetaType<ProcessWatcher::Ending>();
}

void TestProcessWatcher::endOfAProcessIsTold_data() {
    QTest::addColumn<bool>("killed");
    QTest::addColumn<int>("exitStatus");
    QTest::newRow("ends") << false << 0;
    QTest::newRow("killed") << true << 128 + SIGKILL;
}

void TestProcessWatcher::endOfAProcessIsTold() {
    QFETCH(bool, killed);
    QFETCH(int, exitStatus);
    Child child(QStringLiteral("/bin/cat"));
    QVERIFY(child.started(QStringLiteral("cat")));
    ProcessWatcher watcher;
    QSignalSpy ended(&watcher, &ProcessWatcher::ended);
    WatchedProgram program{child.pid(), {}};
    QVERIFY(watcher.watch(program));
    QCOMPARE(program.name, QStringLiteral("cat"));
    QVERIFY(!ended.wait(50));
    killed ? child.kill() : child.end();
    QVERIFY(ended.wait());
    const auto ending = ended.constFirst().constFirst().value<ProcessWatcher::Ending>();
    QCOMPARE(ending.pid, child.pid());
    QCOMPARE(ending.name, QStringLiteral("cat"));
    QCOMPARE(ending.exitStatus, std::optional<int>(exitStatus));
    QVERIFY(!watcher.watching());
}

void TestProcessWatcher::nothingMatchingIsRefused() {
    pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ::waitpid(gone, nullptr, 0);
    ProcessWatcher watcher;
    WatchedProgram byPid{gone, {}};
    QVERIFY(!watcher.watch(byPid));
    WatchedProgram byName{0, QStringLiteral("no-such-program-%1").arg(::getpid())};
    QVERIFY(!watcher.watch(byName));
    // The program itself is never waited for.
    WatchedProgram itself{::getpid(), {}};
    QVERIFY(!watcher.watch(itself));
    QVERIFY(!watcher.watching());
}

// A process chosen by its id and name: once its id belongs to a program of another name, that
// program is not the one chosen.
void TestProcessWatcher::anIdWithAnotherNameIsRefused() {
    Child child(QStringLiteral("/bin/cat"));
    QVERIFY(child.started(QStringLiteral("cat")));
    ProcessWatcher watcher;
    WatchedProgram another{child.pid(), QStringLiteral("firefox")};
    QVERIFY(!watcher.watch(another));
    QVERIFY(!watcher.watching());
    WatchedProgram same{child.pid(), QStringLiteral("cat")};
    QVERIFY(watcher.watch(same));
    QCOMPARE(watcher.watchedPids(), QList<qint64>{child.pid()});
}

void TestProcessWatcher::lastProcessOfTheNameEnds() {
    const QTemporaryDir folder;
    const QString program = UniqueCat(folder);
    const QString name = program.section(u'/', -1);
    Child first(program);
    Child second(program);
    QVERIFY(first.started(name));
    QVERIFY(second.started(name));
    ProcessWatcher watcher;
    QSignalSpy ended(&watcher, &ProcessWatcher::ended);
    WatchedProgram byName{0, name};
    QVERIFY(watcher.watch(byName));
    QCOMPARE(watcher.watchedPids().size(), 2);
    // One that starts while the watcher waits joins it.
    Child third(program);
    QVERIFY(third.started(name));
    first.end();
    const auto watching = [&watcher](QList<qint64> pids) {
        return QTest::qWaitFor([&] {
            QList<qint64> watched = watcher.watchedPids();
            std::sort(watched.begin(), watched.end());
            std::sort(pids.begin(), pids.end());
            return watched == pids;
        });
    };
    QVERIFY(watching({second.pid(), third.pid()}));
    second.kill();
    QVERIFY(watching({third.pid()}));
    QCOMPARE(ended.size(), 0);
    third.end();
    QVERIFY(ended.wait());
    const auto ending = ended.constFirst().constFirst().value<ProcessWatcher::Ending>();
    QCOMPARE(ending.pid, third.pid());
    QCOMPARE(ending.name, name);
}

void TestProcessWatcher::stoppedWatchTellsNothing() {
    Child child(QStringLiteral("/bin/cat"));
    QVERIFY(child.started(QStringLiteral("cat")));
    ProcessWatcher watcher;
    QSignalSpy ended(&watcher, &ProcessWatcher::ended);
    WatchedProgram program{child.pid(), {}};
    QVERIFY(watcher.watch(program));
    watcher.stop();
    child.end();
    QVERIFY(!ended.wait(200));
}

void TestProcessWatcher::withoutAHoldTheStartTimeTells_data() {
    QTest::addColumn<bool>("reaped");
    QTest::newRow("ended, not yet reaped") << false;
    // Its number is free for another process, whose start time differs.
    QTest::newRow("reaped") << true;
}

// Where the system cannot hold a process, a look every second at its start time finds its end.
void TestProcessWatcher::withoutAHoldTheStartTimeTells() {
    QFETCH(bool, reaped);
    Child child(QStringLiteral("/bin/cat"));
    QVERIFY(child.started(QStringLiteral("cat")));
    ProcessWatcher watcher(nullptr, ProcessWatcher::Hold::StartTime);
    QSignalSpy ended(&watcher, &ProcessWatcher::ended);
    WatchedProgram program{child.pid(), {}};
    QVERIFY(watcher.watch(program));
    child.end();
    if (reaped) {
        ::waitpid(pid_t(child.pid()), nullptr, 0);
    }
    QVERIFY(ended.wait());
    QCOMPARE(ended.constFirst().constFirst().value<ProcessWatcher::Ending>().pid, child.pid());
}

// The process ends and its id goes to another sleep before the watcher looks: in a PID namespace
// of the test's own, where root may choose the next process id.
void TestProcessWatcher::reusedPidIsNeverTakenForTheProgram() {
    if (::geteuid() != 0) {
        QSKIP("a PID namespace whose next process id the test sets needs root");
    }
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral("unshare"),
                {QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--mount-proc"),
                 QStringLiteral(VANTOREL_REUSED_PID_PROBE)});
    if (!probe.waitForStarted()) {
        QSKIP("unshare is missing");
    }
    QVERIFY(probe.waitForFinished());
    const QByteArray output = probe.readAll();
    if (probe.exitCode() == 2 || output.contains("unshare:")) {
        QSKIP(qPrintable(QStringLiteral("no PID namespace of its own here: ") +
                         QString::fromLocal8Bit(output).trimmed()));
    }
    QVERIFY2(probe.exitCode() == 0, output.constData());
}

VANTOREL_TEST_CLASS(TestProcessWatcher)
#include "tst_ProcessWatcher.moc"
