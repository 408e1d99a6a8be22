// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/ZoneTime.h"
#include "platform/DesktopPlatform.h"
#include "session/Session.h"
#include "support/FakeTimePlatform.h"
#include "support/SessionInput.h"
#include "support/SystemForms.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <ctime>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <sys/wait.h>
#endif
#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

class TestDesktopPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openerTellsWhetherTheDocumentOpened_data();
    void openerTellsWhetherTheDocumentOpened();
    void commandEndsWithItsStatusWhileTicksGoOn();
    void commandOutlivesTheProgram();
    void commandThatHasEndedIsToldWhenAsked();
    void commandLineReachesTheShellAsItStands_data();
    void commandLineReachesTheShellAsItStands();
    void errorOutputKeepsTheStartOfItsFirstLine_data();
    void errorOutputKeepsTheStartOfItsFirstLine();
    void commandRunsInASessionOfItsOwn();
    void clockFollowsAChangeOfTheZone();
    void questionGoesWhenTheActionRuns_data();
    void questionGoesWhenTheActionRuns();
    void zoneIsReadAsTheCLibraryReadsIt_data();
    void zoneIsReadAsTheCLibraryReadsIt();
};

namespace {

// The real questions of the platform, on the fake clock, shell, notifications and keeping awake;
// the real timers where a test asks for them.
class RealQuestions final : public FakeTimePlatform {
public:
    bool realTimers = false;
    std::unique_ptr<OneShotTimer> createTimer(std::function<void()> fired) override {
        return realTimers ? DesktopPlatform::createTimer(std::move(fired))
                          : FakeTimePlatform::createTimer(std::move(fired));
    }
    bool showNotification(const QString &summary, const QString &body,
                          const QList<NotificationAction> &actions,
                          std::function<void(const QString &key)> pressed) override {
        return fake.showNotification(summary, body, actions, std::move(pressed));
    }
    void closeNotification() override { fake.closeNotification(); }
    bool keepAwake(const QString &why, QString &failure) override {
        return fake.keepAwake(why, failure);
    }
    void letSleep() override { fake.letSleep(); }
    bool askYesNo(const QString &text) override { return DesktopPlatform::askYesNo(text); }
    void closeQuestion() override { DesktopPlatform::closeQuestion(); }
    void runCommand(const QString &line, QObject *context,
                    std::function<void(const CommandOutcome &)> ended) override {
        fake.runCommand(line, context, std::move(ended));
    }
};

// Puts an xdg-open of the test's own, which notes its argument and exits with the given
// status, alone on the PATH; -1 leaves no opener there at all.
class FakeOpener {
public:
    explicit FakeOpener(int exitStatus) : m_savedPath(qgetenv("PATH")) {
        if (exitStatus >= 0) {
            QFile script(m_folder.filePath(QStringLiteral("xdg-open")));
            if (script.open(QIODevice::WriteOnly)) {
                script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/opened\"\nexit " +
                             QByteArray::number(exitStatus) + "\n");
                script.close();
                script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        }
        qputenv("PATH", QFile::encodeName(m_folder.path()));
    }
    ~FakeOpener() { qputenv("PATH", m_savedPath); }

    QString opened() const {
        QFile file(m_folder.filePath(QStringLiteral("opened")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_savedPath;
};

// Waits until the process has ended, without taking its exit status from its parent.
bool WaitUntilProcessEnds(qint64 processId) {
#ifdef Q_OS_WIN
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(processId));
    const bool ended = process && WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
    if (process) {
        CloseHandle(process);
    }
    return ended;
#else
    siginfo_t info{};
    for (;;) {
        if (::waitid(P_PID, id_t(processId), &info, WEXITED | WNOWAIT) == 0) {
            return true;
        }
        // Reaped by Qt's own watcher meanwhile: ended all the same.
        if (errno != EINTR) {
            return errno == ECHILD;
        }
    }
#endif
}

} // namespace

void TestDesktopPlatform::openerTellsWhetherTheDocumentOpened_data() {
    QTest::addColumn<int>("openerStatus");
    QTest::addColumn<bool>("documentExists");
    QTest::addColumn<bool>("opened");

    QTest::newRow("opened") << 0 << true << true;
    QTest::newRow("no application for the type") << 3 << true << false;
    QTest::newRow("the application failed") << 4 << true << false;
    QTest::newRow("no such document") << 0 << false << false;
    QTest::newRow("no opener at all") << -1 << true << false;
}

void TestDesktopPlatform::openerTellsWhetherTheDocumentOpened() {
    QFETCH(int, openerStatus);
    QFETCH(bool, documentExists);
    QFETCH(bool, opened);
#ifdef Q_OS_WIN
    QSKIP("Windows opens documents through the shell's file types, not through xdg-open");
#endif

    const FakeOpener opener(openerStatus);
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("Help.pdf"));
    if (documentExists) {
        QFile file(document);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    DesktopPlatform platform;
    QObject context;
    std::optional<bool> result;
    platform.openWithDesktop(document, &context, [&result](bool done) { result = done; });

    QTRY_VERIFY(result.has_value());
    QCOMPARE(*result, opened);
    // The opener gets the document only when there is one.
    QCOMPARE(opener.opened(), documentExists && openerStatus >= 0 ? document : QString());
}

// A command runs beside the window: the session's ticks go on while it runs, and its exit
// status and first error line reach the record when it ends.
void TestDesktopPlatform::commandEndsWithItsStatusWhileTicksGoOn() {
#ifdef Q_OS_WIN
    QSKIP("The command line is written for /bin/sh");
#endif
    QTemporaryDir folder;
    QFile commands(folder.filePath(QStringLiteral("_Commands/Commands.txt")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("_Commands")));
    QVERIFY(commands.open(QIODevice::WriteOnly));
    // The command runs until the test lets it go on.
    const QString go = folder.filePath(QStringLiteral("go"));
    commands.write(QStringLiteral("while [ ! -e '%1' ]; do sleep 0.01; done; "
                                  "echo 'it failed' >&2; exit 3 # Fail slowly\n")
                       .arg(go)
                       .toUtf8());
    commands.close();

    FakeTimePlatform platform;
    Session session(platform, folder.path());
    session.initialise();
    ArmAt(session, platform.fake.after(1), QStringLiteral("Fail slowly"));
    QVERIFY(session.countdown().running);
    TickSeconds(session, platform.fake, 1);
    QVERIFY(session.record().text().contains(QStringLiteral("Executed Action")));

    // The program goes on while the command runs.
    session.showLoopTime();
    TickSeconds(session, platform.fake, 2);
    QCOMPARE(session.valueTitle(), session.texts().labelCaption(RemainingSecondsCaption));
    QVERIFY(!session.record().text().contains(QStringLiteral("exit status")));
    QVERIFY(QFile(go).open(QIODevice::WriteOnly));
    QTRY_VERIFY_WITH_TIMEOUT(session.record().text().contains(QStringLiteral("exit status")),
                             10000);
    QVERIFY(session.record().text().contains(
        QStringLiteral("The executed command ended with the exit status 3. Its first error "
                       "line: it failed\n")));
}

// What the program leaves running when it ends goes on: only the outer shell goes down. The
// error output of the commands leaves no file behind in the temporary folder.
void TestDesktopPlatform::commandOutlivesTheProgram() {
#ifdef Q_OS_WIN
    QSKIP("The command line is written for /bin/sh");
#endif
    QTemporaryDir temporary;
    QTemporaryDir folder;
    const QString started = folder.filePath(QStringLiteral("started"));
    const QString go = folder.filePath(QStringLiteral("go"));
    const QString done = folder.filePath(QStringLiteral("done"));
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    {
        DesktopPlatform platform;
        QObject program;
        bool ended = false;
        platform.runCommand(
            QStringLiteral("touch '%1'; while [ ! -e '%2' ]; do sleep 0.01; done; touch '%3'")
                .arg(started, go, done),
            &program, [&ended](const CommandOutcome &) { ended = true; });
        std::optional<CommandOutcome> failed;
        platform.runCommand(QStringLiteral("echo failed >&2; exit 2"), &program,
                            [&failed](const CommandOutcome &outcome) { failed = outcome; });
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started) && failed.has_value(), 10000);
        QCOMPARE(failed->firstErrorLine, QStringLiteral("failed"));
        QVERIFY(!ended);
    }
    qputenv("TMPDIR", savedTemporary);
    QVERIFY(QFile(go).open(QIODevice::WriteOnly));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(done), 10000);
    QCOMPARE(FolderEntries(temporary.path(), QDir::AllEntries | QDir::Hidden), QStringList());
}

// Closing asks, without turning the event loop, for commands that have ended meanwhile.
void TestDesktopPlatform::commandThatHasEndedIsToldWhenAsked() {
    DesktopPlatform platform;
    QObject program;
    std::optional<CommandOutcome> outcome;
    platform.runCommand(QStringLiteral("exit 3"), &program,
                        [&outcome](const CommandOutcome &ended) { outcome = ended; });
    auto *process = program.findChild<QProcess *>();
    QVERIFY(process && process->waitForStarted(10000));
    QVERIFY(WaitUntilProcessEnds(process->processId()));
    QVERIFY(!outcome.has_value());

    platform.settleEndedCommands();
    QVERIFY(outcome.has_value());
    QCOMPARE(outcome->exitCode, 3);
}

void TestDesktopPlatform::commandLineReachesTheShellAsItStands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("written");

    // Quotes and a redirection only mean something to the shell: Qt must pass them unchanged.
    // cmd.exe keeps the quotes that echo gets and ends the line with CR LF.
#ifdef Q_OS_WIN
    const QByteArray echoed("\"a  b\"\r\n");
#else
    const QByteArray echoed("a  b\n");
#endif
    QTest::newRow("quoted words into a file") << "echo \"a  b\"> \"%1\"" << 0 << echoed;
    QTest::newRow("exit status") << "exit 3" << 3 << QByteArray();
}

void TestDesktopPlatform::commandLineReachesTheShellAsItStands() {
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, written);
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("out.txt"));
    DesktopPlatform platform;
    QObject context;
    std::optional<CommandOutcome> outcome;

    platform.runCommand(command.arg(QDir::toNativeSeparators(output)), &context,
                        [&outcome](const CommandOutcome &ended) { outcome = ended; });

    QTRY_VERIFY(outcome.has_value());
    QVERIFY(!outcome->crashed);
    QCOMPARE(outcome->exitCode, exitCode);
    QFile file(output);
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), written);
}

void TestDesktopPlatform::errorOutputKeepsTheStartOfItsFirstLine_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("nothing") << "exit 1" << QString();
    QTest::newRow("lines") << "echo first >&2; echo second >&2; exit 1"
                           << "first";
    // The whole of it once made the program hold gigabytes and the record a line as long.
    QTest::newRow("a line of 50 MB")
        << "head -c 50000000 /dev/zero | tr '\\0' x >&2; exit 1" << QString(200, u'x');
    QTest::newRow("50 MB after a short line")
        << "echo short >&2; head -c 50000000 /dev/zero >&2; exit 1"
        << "short";
}

void TestDesktopPlatform::errorOutputKeepsTheStartOfItsFirstLine() {
#ifdef Q_OS_WIN
    QSKIP("The command lines are written for /bin/sh");
#endif
    QFETCH(QString, command);
    QFETCH(QString, firstLine);
    DesktopPlatform platform;
    QObject context;
    std::optional<CommandOutcome> outcome;

    platform.runCommand(command, &context,
                        [&outcome](const CommandOutcome &ended) { outcome = ended; });

    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 30000);
    QCOMPARE(outcome->exitCode, 1);
    QCOMPARE(outcome->firstErrorLine, firstLine);
}

// Closing the terminal the program was started from sends a hang-up to its process group:
// a command it started must not be in that group, nor in the terminal's session.
void TestDesktopPlatform::commandRunsInASessionOfItsOwn() {
#ifndef Q_OS_LINUX
    QSKIP("Reads the session from /proc");
#else
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("session"));
    DesktopPlatform platform;
    QObject context;
    std::optional<CommandOutcome> outcome;

    platform.runCommand(QStringLiteral("cut -d ' ' -f 6 /proc/$$/stat > '%1'").arg(written),
                        &context, [&outcome](const CommandOutcome &ended) { outcome = ended; });

    QTRY_VERIFY(outcome.has_value());
    const qint64 commandSession = ReadWholeFile(written).trimmed().toLongLong();
    QVERIFY(commandSession > 0);
    QVERIFY(commandSession != ::getsid(0));
#endif
}

// The countdown asks on every tick which zone is in force: a zone set while the program runs must
// reach it without a restart.
void TestDesktopPlatform::clockFollowsAChangeOfTheZone() {
#ifdef Q_OS_WIN
    QSKIP("Windows takes its zone from the system settings, not from TZ");
#else
    const std::optional<QByteArray> before =
        qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt;
    const auto restore = qScopeGuard([&before] {
        if (before) {
            qputenv("TZ", *before);
        } else {
            qunsetenv("TZ");
        }
    });
    DesktopPlatform platform;

    qputenv("TZ", "Asia/Tokyo");
    QCOMPARE(platform.timeZone().id(), "Asia/Tokyo");
    QCOMPARE(platform.localTime().utcOffset, 9 * 3600);
    qputenv("TZ", "America/Sao_Paulo");
    QCOMPARE(platform.timeZone().id(), "America/Sao_Paulo");
    QCOMPARE(platform.localTime().utcOffset, -3 * 3600);
#endif
}

void TestDesktopPlatform::questionGoesWhenTheActionRuns_data() {
    QTest::addColumn<bool>("fromATick");

    QTest::newRow("asked from a handler") << false;
    QTest::newRow("asked from within a timer's call") << true;
}

// The session's own timer goes on in the question's event loop, wherever the question was asked
// from: the action comes due and runs, and the question goes away, answered No.
void TestDesktopPlatform::questionGoesWhenTheActionRuns() {
    QFETCH(bool, fromATick);
    QTemporaryDir folder;
    RealQuestions platform;
    platform.realTimers = true;
    Session session(platform, folder.path());
    session.initialise();
    ArmAt(session, platform.fake.after(1), QStringLiteral("Shutdown"));
    if (!fromATick) {
        platform.fake.advanceClock(1);
    }

    // Whatever goes wrong, the question does not wait for ever.
    QTimer safety;
    safety.setSingleShot(true);
    connect(&safety, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    safety.start(10000);

    bool asked = false;
    std::optional<bool> answer;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // The countdown's step shows the time left before the action runs.
    connect(&session, &Session::valueDisplayChanged, &session, [&] {
        if (const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            defaultButton = box->standardButton(box->defaultButton());
        }
    });
    // Every line comes from a timer's call once the action is armed.
    connect(&session, &Session::infoLineAdded, &session, [&] {
        if (fromATick && !std::exchange(asked, true)) {
            platform.fake.advanceClock(1);
            answer = session.mayEnd();
        }
    });
    if (!fromATick) {
        answer = session.mayEnd();
    }
    QTRY_VERIFY(answer.has_value());

    QVERIFY(safety.isActive());
    QCOMPARE(*answer, false);
    QCOMPARE(defaultButton, QMessageBox::No);
    QCOMPARE(platform.fake.commands, QStringList{ShutdownCommandLine});
    QVERIFY(!session.countdown().running);
}

void TestDesktopPlatform::zoneIsReadAsTheCLibraryReadsIt_data() {
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QVariant>("offset"); // seconds east of UTC, where the row fixes it

    QTest::newRow("a zone's name") << QByteArray("Europe/Berlin") << true << QVariant();
    QTest::newRow("a zone file's name that is a rule too")
        << QByteArray("EST5EDT") << true << QVariant();
    // The rule's hours count west of UTC.
    QTest::newRow("GMT+2") << QByteArray("GMT+2") << true << QVariant(-2 * 3600);
    QTest::newRow("UTC-3") << QByteArray("UTC-3") << true << QVariant(3 * 3600);
    QTest::newRow("minutes, a quoted name")
        << QByteArray("<+0530>-5:30") << true << QVariant(5 * 3600 + 1800);
    QTest::newRow("daylight-saving time on the default dates")
        << QByteArray("CET-1CEST") << true << QVariant();
    QTest::newRow("daylight-saving time on dates of its own")
        << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << true << QVariant();
    QTest::newRow("daylight-saving time, names Qt refuses")
        << QByteArray("UTC-3UTCS,M3.5.0,M10.5.0/3") << true << QVariant();
    QTest::newRow("no zone's name") << QByteArray("Foo/Bar") << false << QVariant();
    QTest::newRow("a name without an offset") << QByteArray("Foo") << false << QVariant();
    QTest::newRow("a name too short") << QByteArray("AB+1") << false << QVariant();
    QTest::newRow("hours beyond a day") << QByteArray("XYZ25") << false << QVariant();
}

void TestDesktopPlatform::zoneIsReadAsTheCLibraryReadsIt() {
#ifdef Q_OS_WIN
    QSKIP("Windows takes its zone from the system settings, not from TZ");
#else
    QFETCH(QByteArray, tz);
    QFETCH(bool, readable);
    QFETCH(QVariant, offset);

    const std::optional<QByteArray> before =
        qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt;
    const auto restore = qScopeGuard([&before] {
        if (before) {
            qputenv("TZ", *before);
        } else {
            qunsetenv("TZ");
        }
        ::tzset();
    });
    qputenv("TZ", tz);
    ::tzset();
    DesktopPlatform platform;
    QVERIFY(platform.timeZone().isValid());
    const LocalTime clock = platform.localTime();
    QVERIFY(clock.year >= 2026 && clock.hour >= 0);
    if (!readable) {
        QCOMPARE(platform.unreadableZone(), tz);
        return;
    }
    QCOMPARE(platform.unreadableZone(), QByteArray());
    // Now, and each month of the coming year, the offset is the C library's.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int month = 0; month <= 12; ++month) {
        const std::time_t moment = std::time_t(now + month * 30 * 86400);
        std::tm local{};
        QVERIFY(::localtime_r(&moment, &local));
        QCOMPARE(LocalTimeAt(moment, platform.timeZone()).utcOffset, int(local.tm_gmtoff));
    }
    if (offset.isValid()) {
        QCOMPARE(clock.utcOffset, offset.toInt());
    }
#endif
}

VANTOREL_TEST_CLASS(TestDesktopPlatform)

#include "tst_DesktopPlatform.moc"
