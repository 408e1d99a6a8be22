// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"

#include "ProgramRun.h"
#include "RawChannelClient.h"
#include "handover/ExitStatus.h"
#include "handover/LaterStartRequest.h"
#include "handover/PendingLaterStart.h"
#include "handover/RuntimeFolder.h"
#include "handover/SingleInstance.h"
#include "support/DialogHarness.h"

#include <QDateTime>
#include <QObject>
#include <QRegularExpression>
#include <QSignalSpy>

#include <QWindow>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include <QScopeGuard>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyAPrivateFolderHoldsTheLock_data();
    void onlyAPrivateFolderHoldsTheLock();
    void runtimeFolderOfAnotherUserIsNeverUsed();
    void damagedLockNeverKeepsAStartOut_data();
    void damagedLockNeverKeepsAStartOut();
    void requestIsReadInAnyPieces_data();
    void requestIsReadInAnyPieces();
    void silentStartsLeaveTheOthersServed();
    void connectionFloodLeavesTheActionItsDescriptors();
    void requestIsRefusedOrDroppedUndone_data();
    void requestIsRefusedOrDroppedUndone();
    void oneProgramPerFolder_data();
    void oneProgramPerFolder();
    void laterStartsOfAnyEnvironmentReachTheFirst_data();
    void laterStartsOfAnyEnvironmentReachTheFirst();
    void oneProgramWhereverItIsStartedFrom();
    void folderWithoutRoomForTheLockKeepsOneProgram_data();
    void folderWithoutRoomForTheLockKeepsOneProgram();
    void removedLockOrSocketIsMadeAgain_data();
    void removedLockOrSocketIsMadeAgain();
    void noteNamingAnotherSocketIsIgnored();
    void removedSettingsFolderLeavesOneProgram();
    void laterStartHandsOverItsArguments();
    void laterStartBringsTheHiddenWindowBack();
    void socketIsTheUsersAloneWhileTheProgramRuns();
    void secondProgramInTheSameFolderEnds();
    void lockOfACrashedProgramDoesNotBlock();
    void laterStartArmsTheFirstOne();
    void unansweredLaterStartFailsAndIsNeverDone();
};

// The tests that start the program wait for its socket file; on Windows the program listens
// on a named pipe instead, which leaves no file.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_SOCKET_FILE()                                                                 \
    QSKIP("Waits for the program's socket file, a named pipe on Windows")
#else
#define SKIP_WITHOUT_SOCKET_FILE()
#endif

namespace {

// The channel carries a later start's options as bytes it never looks into: a test's words
// stand for them.
QByteArray OptionBytes(const QStringList &words) {
    return words.join(u'\n').toUtf8();
}

// How long the programs of a test wait for a request or its answer: long enough for a
// loaded machine, short enough not to hold the tests up where none comes.
constexpr int TestAnswerWaitMs = 1000;

// A later start of the program, in a thread of its own: it waits for the first one, which
// answers on this thread's event loop. Its answer's exit status; -1 when it ran itself.
int HandToFirst(const QString &folder, const QString &runtime, const QStringList &arguments,
                int answerWaitMs = SingleInstance::AnswerWaitMs) {
    std::future<int> handed = std::async(std::launch::async, [&] {
        SingleInstance later(folder, runtime);
        later.setAnswerWaitMs(answerWaitMs);
        return later.claim()
                   ? -1
                   : later.handToFirst(OptionBytes(arguments), QDateTime::currentMSecsSinceEpoch())
                         .exitStatus;
    });
    const bool ended = QTest::qWaitFor(
        [&handed] { return handed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        20000);
    return ended ? handed.get() : -1;
}

// The first program's part, without a session: each later start that may still be done is
// answered as done, and what it asked is kept.
std::shared_ptr<QList<QByteArray>> AnswerAsDone(SingleInstance &first) {
    auto requests = std::make_shared<QList<QByteArray>>();
    QObject::connect(&first, &SingleInstance::laterStartArrived, &first,
                     [requests](PendingLaterStart *laterStart) {
                         if (laterStart->begin()) {
                             requests->append(laterStart->request().options);
                             laterStart->answer({ExitStatus::Done, QString()});
                         }
                     });
    return requests;
}

bool IsSocket(const QString &path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
#endif
}

QByteArray RequestFrame(const QStringList &arguments, qint64 answerDeadline) {
    return LaterStartRequest::Encode(LaterStartRequest::Request{
        OptionBytes(arguments), QDateTime::currentMSecsSinceEpoch(), answerDeadline});
}

} // namespace

void TestSingleInstance::onlyAPrivateFolderHoldsTheLock_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("isPrivate");

    QTest::newRow("the user's own, 0700") << "own" << true;
    QTest::newRow("missing") << "missing" << false;
#ifndef Q_OS_WIN
    QTest::newRow("writable by the group") << "group" << false;
    QTest::newRow("writable by all") << "all" << false;
    QTest::newRow("a link to the user's own") << "link" << false;
    QTest::newRow("another user's") << "other" << false;
#endif
}

void TestSingleInstance::onlyAPrivateFolderHoldsTheLock() {
    QFETCH(QString, kind);
    QFETCH(bool, isPrivate);
    QTemporaryDir root;
    const QString own = root.filePath(QStringLiteral("own"));
    QVERIFY(QDir().mkdir(own));
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path = root.filePath(kind);
#ifndef Q_OS_WIN
    if (kind == u"group" || kind == u"all" || kind == u"other") {
        QVERIFY(QDir().mkdir(path));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), kind == u"group" ? 0770
                                                             : kind == u"all" ? 01777
                                                                              : 0700) == 0);
    }
    if (kind == u"other") {
        if (::getuid() != 0) {
            QSKIP("Giving a folder to another user needs root");
        }
        QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
    }
    if (kind == u"link") {
        QVERIFY(QFile::link(own, path));
    }
#endif
    QCOMPARE(IsPrivateFolder(path), isPrivate);
}

// Another user who made the runtime folder first (XDG_RUNTIME_DIR unset, the folder in /tmp)
// neither disables the guard nor sends the lock to the root folder.
void TestSingleInstance::runtimeFolderOfAnotherUserIsNeverUsed() {
#ifdef Q_OS_WIN
    QSKIP("Windows keeps no runtime folder in the temporary folder");
#else
    if (::getuid() != 0) {
        QSKIP("Giving a folder to another user needs root");
    }
    ProgramRun run;
    const QTemporaryDir temporary;
    const QTemporaryDir home;
    // Qt's runtime folder for root when XDG_RUNTIME_DIR is unset.
    const QString taken = temporary.filePath(QStringLiteral("runtime-root"));
    QVERIFY(QDir().mkdir(taken));
    QVERIFY(::chown(QFile::encodeName(taken).constData(), 65534, 65534) == 0);
    run.environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    run.environment.remove(QStringLiteral("XDG_CACHE_HOME"));
    run.environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    run.environment.insert(QStringLiteral("HOME"), home.path());
    const QStringList rootLocksBefore =
        QDir(QStringLiteral("/")).entryList({QStringLiteral("vantorel-*")}, QDir::System);

    QProcess *first = run.start();
    const QString ownRuntime = home.filePath(QStringLiteral(".cache/vantorel/runtime"));
    QTRY_VERIFY_WITH_TIMEOUT(!FolderEntries(ownRuntime, QDir::System | QDir::Files).isEmpty(),
                             20000);
    QVERIFY(IsPrivateFolder(ownRuntime));
    QProcess *second = run.start();
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(QDir(QStringLiteral("/")).entryList({QStringLiteral("vantorel-*")}, QDir::System),
             rootLocksBefore);
    QVERIFY(FolderEntries(taken, QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty());
    first->terminate();
    QVERIFY(first->waitForFinished(20000));
#endif
}

void TestSingleInstance::damagedLockNeverKeepsAStartOut_data() {
    QTest::addColumn<QString>("damage");

    QTest::newRow("an empty file, as a kill between making and writing it leaves") << "empty";
    QTest::newRow("other bytes") << "garbage";
    QTest::newRow("the number of a process that lives") << "living";
#ifndef Q_OS_WIN
    QTest::newRow("a link to a file elsewhere") << "link";
    QTest::newRow("a link that leads nowhere") << "dangling";
#endif
}

// Whatever is left at the lock's place, the first start takes the lock and a later one finds
// it taken; a link's target is left as it was.
void TestSingleInstance::damagedLockNeverKeepsAStartOut() {
    QFETCH(QString, damage);
    QTemporaryDir runtime;
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString lockPath = folder.filePath(QStringLiteral("_Settings/.vantorel.lock"));
    {
        SingleInstance probe(folder.path(), runtime.path());
        QVERIFY(probe.claim());
        QVERIFY(QFileInfo::exists(lockPath));
    }
    QVERIFY(!QFileInfo::exists(lockPath));
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    const QByteArray contents =
        damage == u"empty" ? QByteArray()
        : damage == u"garbage"
            ? QByteArray("\x01\xffnot a lock\n")
            : QByteArray::number(QCoreApplication::applicationPid()) + "\nvantorel\nhost\n";
    QFile file(damage == u"link" ? target : lockPath);
    if (damage != u"dangling") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
    }
    if (damage == u"link" || damage == u"dangling") {
        QVERIFY(QFile::link(target, lockPath));
    }

    SingleInstance first(folder.path(), runtime.path());
    QVERIFY(first.claim());
    SingleInstance later(folder.path(), runtime.path());
    QVERIFY(!later.claim());
    if (damage == u"link") {
        QCOMPARE(ReadWholeFile(target), contents);
    }
    QCOMPARE(QFileInfo::exists(target), damage == u"link");
}

void TestSingleInstance::requestIsReadInAnyPieces_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("isRequest");

    using State = LaterStartRequest::FrameReader::State;
    const QStringList arguments{QStringLiteral("--in"), QStringLiteral("2m"),
                                QStringLiteral("--action"), QStringLiteral("Löschen")};
    const QByteArray request = LaterStartRequest::Encode(
        LaterStartRequest::Request{OptionBytes(arguments), 1000, 1234567});
    QTest::newRow("whole") << request << int(request.size()) << int(State::Complete) << true;
    QTest::newRow("byte by byte") << request << 1 << int(State::Complete) << true;
    QTest::newRow("with more behind it") << request + "more" << 3 << int(State::Complete) << true;
    QTest::newRow("cut short") << request.chopped(1) << 5 << int(State::Incomplete) << false;
    QTest::newRow("longer than allowed") << QByteArray::fromHex("00010001") + QByteArray(100, 'x')
                                         << 4096 << int(State::TooLong) << false;
    QTest::newRow("not a request")
        << QByteArray::fromHex("00000004ffffffff") << 4096 << int(State::Complete) << false;
    QTest::newRow("an answer") << LaterStartRequest::Encode(
                                      LaterStartRequest::Answer{3, QStringLiteral("no")})
                               << 4096 << int(State::Complete) << false;
    // A length of options far beyond what its bytes can hold makes no room for them.
    QTest::newRow("a length of gigabytes") << QByteArray::fromHex("00000014"
                                                                  "0000000000000001"
                                                                  "0000000000000002"
                                                                  "fffffff0")
                                           << 4096 << int(State::Complete) << false;
}

void TestSingleInstance::requestIsReadInAnyPieces() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, pieceSize);
    QFETCH(int, state);
    QFETCH(bool, isRequest);
    LaterStartRequest::FrameReader reader;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        reader.take(
            QByteArrayView(bytes).sliced(at, std::min<qsizetype>(pieceSize, bytes.size() - at)));
    }
    QCOMPARE(int(reader.state()), state);
    const std::optional<LaterStartRequest::Request> request =
        reader.state() == LaterStartRequest::FrameReader::State::Complete
            ? LaterStartRequest::DecodeRequest(reader.body())
            : std::nullopt;
    QCOMPARE(request.has_value(), isRequest);
    if (request) {
        QCOMPARE(request->options,
                 OptionBytes({QStringLiteral("--in"), QStringLiteral("2m"),
                              QStringLiteral("--action"), QStringLiteral("Löschen")}));
        QCOMPARE(request->issuedAt, 1000);
        QCOMPARE(request->answerDeadline, 1234567);
    }
}

// Starts that connect and say nothing, as many as the first program's own turn of work, keep
// no other start waiting: each is read as its bytes come.
void TestSingleInstance::silentStartsLeaveTheOthersServed() {
    QTemporaryDir runtime;
    QTemporaryDir folder;
    SingleInstance first(folder.path(), runtime.path());
    first.setAnswerWaitMs(TestAnswerWaitMs);
    QVERIFY(first.claim());
    const auto requests = AnswerAsDone(first);
    std::vector<std::unique_ptr<RawChannelClient>> silent;
    for (int client = 0; client < 3; ++client) {
        silent.push_back(std::make_unique<RawChannelClient>(first.channelAddress()));
        QVERIFY(silent.back()->connected());
    }

    QCOMPARE(HandToFirst(folder.path(), runtime.path(), {QStringLiteral("--in=1h")}),
             ExitStatus::Done);
    QCOMPARE(requests->size(), 1);
    // The silent ones are let go at their deadline.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(silent.begin(), silent.end(),
                                         [](const auto &client) { return client->closed(); }),
                             20000);
}

// More idle connections of the user's than the program may open descriptors (the usual soft
// limit of 1024), held through the event: the program lets the oldest go, keeps descriptors for
// its own work, and the action runs and is recorded as it ran.
void TestSingleInstance::connectionFloodLeavesTheActionItsDescriptors() {
#ifdef Q_OS_WIN
    QSKIP("Floods the program's socket file, a named pipe on Windows");
#else
    constexpr int FloodSize = 1100;
    rlimit own{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &own), 0);
    if (own.rlim_max != RLIM_INFINITY && own.rlim_max < rlim_t(FloodSize + 200)) {
        QSKIP("This process may not open enough descriptors for the flood");
    }
    own.rlim_cur = own.rlim_max == RLIM_INFINITY ? rlim_t(FloodSize + 200) : own.rlim_max;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &own), 0);
    ProgramRun run;
    run.wrapper = {QStringLiteral("prlimit"), QStringLiteral("--nofile=1024:1024")};
    QProcess *first =
        run.start({QStringLiteral("--in"), QStringLiteral("6s"), QStringLiteral("--action"),
                   QStringLiteral("Touch"), QStringLiteral("--start")});
    QVERIFY(run.waitUntilListening());

    std::vector<std::unique_ptr<RawChannelClient>> flood;
    for (int client = 0; client < FloodSize; ++client) {
        flood.push_back(std::make_unique<RawChannelClient>(run.socketFile()));
    }

    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo::exists(run.workingFolder.filePath(QStringLiteral("ran.txt"))), 30000);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(run.ask({QStringLiteral("--status")}).exitCode, ExitStatus::NothingArmed);
    first->terminate();
    QVERIFY(first->waitForFinished(20000));
    const QStringList exports = run.exportFiles();
    QCOMPARE(exports.size(), 1);
    QVERIFY(
        run.exportText(exports.first())
            .contains(QStringLiteral(": The executed command ended with the exit status 0.\n")));
#endif
}

void TestSingleInstance::requestIsRefusedOrDroppedUndone_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");

    const QByteArray refusal = LaterStartRequest::Encode(LaterStartRequest::Unreadable());
    QTest::newRow("longer than allowed: told so, cut off")
        << QByteArray::fromHex("7fffffff") + QByteArray(4096, 'x') << refusal;
    QTest::newRow("unreadable: told so") << QByteArray::fromHex("00000004ffffffff") << refusal;
    // Its start has given up waiting and ended with a failure: doing it now would go behind the
    // user's back.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QTest::newRow("no longer awaited: dropped")
        << RequestFrame({QStringLiteral("--in=1h")}, now - 1) << QByteArray();
    // Arming, with the desktop's answers about notifications and keeping awake, may take longer
    // than its start would wait: it would then be done after its start said it failed.
    QTest::newRow("too late to be done in time: dropped")
        << RequestFrame({QStringLiteral("--in=1h")}, now + PendingLaterStart::DoingMarginMs / 2)
        << QByteArray();
}

void TestSingleInstance::requestIsRefusedOrDroppedUndone() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QTemporaryDir runtime;
    QTemporaryDir folder;
    SingleInstance first(folder.path(), runtime.path());
    QVERIFY(first.claim());
    const auto requests = AnswerAsDone(first);
    RawChannelClient client(first.channelAddress());
    QVERIFY(client.connected());

    QVERIFY(client.send(request));

    QTRY_VERIFY_WITH_TIMEOUT(client.closed(), 20000);
    QCOMPARE(client.answer(), answer);
    QCOMPARE(requests->size(), 0);
}

void TestSingleInstance::oneProgramPerFolder_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("secondRuns");

    QTest::newRow("the same folder") << "work" << false;
    QTest::newRow("the same folder with a trailing slash") << "work/" << false;
#ifndef Q_OS_WIN
    // A Windows link is a shortcut file, not a way into the folder.
    QTest::newRow("the same folder through a link") << "link" << false;
#endif
    QTest::newRow("another folder") << "other" << true;
}

void TestSingleInstance::oneProgramPerFolder() {
    QFETCH(QString, second);
    QFETCH(bool, secondRuns);

    QTemporaryDir runtime;
    QTemporaryDir root;
    QDir(root.path()).mkdir(QStringLiteral("work"));
    QDir(root.path()).mkdir(QStringLiteral("other"));
    QFile::link(root.filePath(QStringLiteral("work")), root.filePath(QStringLiteral("link")));

    SingleInstance first(root.filePath(QStringLiteral("work")), runtime.path());
    QVERIFY(first.claim());
    SingleInstance later(root.path() + u'/' + second, runtime.path());
    QCOMPARE(later.claim(), secondRuns);
}

void TestSingleInstance::laterStartsOfAnyEnvironmentReachTheFirst_data() {
    QTest::addColumn<bool>("laterHasRuntimeFolder");

    QTest::newRow("another runtime folder, as from ssh, su or cron") << true;
    QTest::newRow("no runtime folder at all") << false;
}

// The lock lies in the folder: a start whose environment names another runtime folder, or none,
// still finds the folder's program, and reaches it where that one listens.
void TestSingleInstance::laterStartsOfAnyEnvironmentReachTheFirst() {
    QFETCH(bool, laterHasRuntimeFolder);
    QTemporaryDir runtime;
    QTemporaryDir otherRuntime;
    QTemporaryDir folder;
    SingleInstance first(folder.path(), runtime.path());
    QVERIFY(first.claim());
    const auto requests = AnswerAsDone(first);

    const QString laterRuntime = laterHasRuntimeFolder ? otherRuntime.path() : QString();
    QCOMPARE(HandToFirst(folder.path(), laterRuntime, {QStringLiteral("--in=1h")}),
             ExitStatus::Done);
    QCOMPARE(requests->size(), 1);
}

void TestSingleInstance::folderWithoutRoomForTheLockKeepsOneProgram_data() {
    QTest::addColumn<bool>("laterHasOtherRuntimeFolder");

    QTest::newRow("a later start of the same environment") << false;
    QTest::newRow("a later start of another environment, as from ssh or cron") << true;
}

// Where the folder cannot take the lock file, the program says so and keeps its lock where it
// can: one program per folder still holds, whatever environment a later start comes from.
void TestSingleInstance::folderWithoutRoomForTheLockKeepsOneProgram() {
    QFETCH(bool, laterHasOtherRuntimeFolder);
#ifndef Q_OS_LINUX
    if (laterHasOtherRuntimeFolder) {
        QSKIP("Only Linux has a name for the folder that every environment of the user sees");
    }
#endif
    QTemporaryDir runtime;
    QTemporaryDir otherRuntime;
    QTemporaryDir folder;
    // A plain file where the settings folder should be.
    QFile settings(folder.filePath(QStringLiteral("_Settings")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.close();
    SingleInstance first(folder.path(), runtime.path());
    const QRegularExpression saysSo(
        QStringLiteral("^vantorel: .*\\.vantorel\\.lock cannot be made"));
    QTest::ignoreMessage(QtWarningMsg, saysSo);
    QVERIFY(first.claim());
    [[maybe_unused]] const auto requests = AnswerAsDone(first);

    const QString laterRuntime = laterHasOtherRuntimeFolder ? otherRuntime.path() : runtime.path();
    SingleInstance later(folder.path(), laterRuntime);
#ifndef Q_OS_LINUX
    QTest::ignoreMessage(QtWarningMsg, saysSo);
#endif
    QVERIFY(!later.claim());
    QVERIFY(later.findsRunningProgram());
#ifdef Q_OS_LINUX
    // Elsewhere the later start warns from its own thread, which the test's log cannot take.
    QCOMPARE(HandToFirst(folder.path(), laterRuntime, {QStringLiteral("--in=1h")}),
             ExitStatus::Done);
    QCOMPARE(requests->size(), 1);
#endif
}

// The same folder started once from the desktop and once from a terminal without the desktop's
// runtime folder: one program, which takes the second start's request.
void TestSingleInstance::oneProgramWhereverItIsStartedFrom() {
    SKIP_WITHOUT_SOCKET_FILE();
    ProgramRun run;
    QProcess *first = run.start();
    QVERIFY(run.waitUntilListening());
    const QTemporaryDir home;
    run.environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    run.environment.insert(QStringLiteral("HOME"), home.path());
    run.environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                           home.filePath(QStringLiteral("cache")));

    const ProgramRun::Ending later =
        run.ask({QStringLiteral("--in"), QStringLiteral("2m"), QStringLiteral("--action"),
                 QStringLiteral("One"), QStringLiteral("--start")});

    QCOMPARE(later.exitCode, ExitStatus::Done);
    QCOMPARE(first->state(), QProcess::Running);
    first->terminate();
    QVERIFY(first->waitForFinished(20000));
    const QStringList exports = run.exportFiles();
    QCOMPARE(exports.size(), 1);
    QVERIFY(run.exportText(exports.first()).contains(QStringLiteral(": Selected Action: One\n")));
}

void TestSingleInstance::removedLockOrSocketIsMadeAgain_data() {
    QTest::addColumn<QString>("damage");

    QTest::newRow("lock file removed") << "remove lock";
    QTest::newRow("lock file replaced by a new plain file") << "replace lock";
    QTest::newRow("socket removed") << "remove socket";
    QTest::newRow("socket replaced by a plain file") << "replace socket";
}

// A user or a cleaner takes away what later starts find the program by: within seconds the
// program has made it again, so no second program starts and later starts reach this one.
void TestSingleInstance::removedLockOrSocketIsMadeAgain() {
    SKIP_WITHOUT_SOCKET_FILE();
    QFETCH(QString, damage);
    ProgramRun run;
    QProcess *first = run.start();
    QVERIFY(run.waitUntilListening());
    const QString lock = run.lockFile();
    const QString socket = run.socketFile();
    const QString damaged = damage.endsWith(u"lock") ? lock : socket;
    QVERIFY(QFile::remove(damaged));
    if (damage.startsWith(u"replace")) {
        QFile replacement(damaged);
        QVERIFY(replacement.open(QIODevice::WriteOnly));
        replacement.write("stale\n");
    }

    QTRY_VERIFY_WITH_TIMEOUT(run.lockHolder() == first->processId() && IsSocket(socket), 5000);
    const ProgramRun::Ending later = run.ask({QStringLiteral("--status")});
    QCOMPARE(later.exitCode, ExitStatus::NothingArmed);
    QCOMPARE(first->state(), QProcess::Running);
}

// A lock whose note names the socket of the user's program of another folder, as someone who
// could write the note would make it: nothing of this folder's later start reaches that one.
void TestSingleInstance::noteNamingAnotherSocketIsIgnored() {
#ifdef Q_OS_WIN
    QSKIP("Windows finds the program by the pipe that the folder names, not by a note");
#else
    QTemporaryDir runtime;
    QTemporaryDir folder;
    QTemporaryDir otherFolder;
    SingleInstance other(otherFolder.path(), runtime.path());
    QVERIFY(other.claim());
    const auto requests = AnswerAsDone(other);
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("_Settings")));
    const QByteArray lockPath =
        QFile::encodeName(folder.filePath(QStringLiteral("_Settings/.vantorel.lock")));
    const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(lock >= 0);
    const auto closing = qScopeGuard([lock] { ::close(lock); });
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    QCOMPARE(::fcntl(lock, F_OFD_SETLK, &whole), 0);
    const QByteArray note = "1\n" + QFile::encodeName(other.channelAddress()) + '\n';
    QCOMPARE(::write(lock, note.constData(), std::size_t(note.size())), ssize_t(note.size()));

    QCOMPARE(
        HandToFirst(folder.path(), runtime.path(), {QStringLiteral("--cancel")}, TestAnswerWaitMs),
        ExitStatus::NoAnswer);
    QCOMPARE(requests->size(), 0);
#endif
}

// _Settings removed while an action is armed, with the lock in it: a later start still reaches
// the folder's program, which makes the lock again, and no second program ever runs there.
void TestSingleInstance::removedSettingsFolderLeavesOneProgram() {
    SKIP_WITHOUT_SOCKET_FILE();
    ProgramRun run;
    QProcess *first =
        run.start({QStringLiteral("--in"), QStringLiteral("1h"), QStringLiteral("--action"),
                   QStringLiteral("One"), QStringLiteral("--start")});
    QVERIFY(run.waitUntilListening());
    QTRY_COMPARE_WITH_TIMEOUT(run.lockHolder(), first->processId(), 20000);
    // Removed once start-up has read and written its files: a removal in the midst of them is
    // another story, with a box to answer.
    QCOMPARE(run.ask({QStringLiteral("--status")}).exitCode, ExitStatus::Done);
    QVERIFY(QDir(run.workingFolder.filePath(QStringLiteral("_Settings"))).removeRecursively());

    QProcess *second = run.start();
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(run.lockHolder(), first->processId(), 5000);
    for (int question = 0; question < 3; ++question) {
        const ProgramRun::Ending status = run.ask({QStringLiteral("--status")});
        QCOMPARE(status.exitCode, ExitStatus::Done);
    }
    QCOMPARE(run.ask({QStringLiteral("--cancel")}).exitCode, ExitStatus::Done);
    QCOMPARE(run.ask({QStringLiteral("--status")}).exitCode, ExitStatus::NothingArmed);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstance::laterStartHandsOverItsArguments() {
    QTemporaryDir runtime;
    QTemporaryDir folder;
    SingleInstance first(folder.path(), runtime.path());
    QVERIFY(first.claim());
    const auto requests = AnswerAsDone(first);

    const QStringList arguments{QStringLiteral("--in"), QStringLiteral("2m")};
    QCOMPARE(HandToFirst(folder.path(), runtime.path(), arguments), ExitStatus::Done);
    // The later start returned only once the request was answered.
    QCOMPARE(*requests, QList<QByteArray>{OptionBytes(arguments)});
}

void TestSingleInstance::laterStartBringsTheHiddenWindowBack() {
    QTemporaryDir runtime;
    DialogHarness harness;
    harness.start();
    SingleInstance first(harness.folder.path(), runtime.path());
    QVERIFY(first.claim());
    QObject::connect(&first, &SingleInstance::laterStartArrived, harness.dialog,
                     &CVantorelDlg::comeToFront);
    AnswerAsDone(first);

    for (const auto away : {&QWidget::hide, &QWidget::showMinimized}) {
        (harness.dialog->*away)();
        QCOMPARE(HandToFirst(harness.folder.path(), runtime.path(), {}), ExitStatus::Done);
        QVERIFY(harness.dialog->isVisible() && !harness.dialog->isMinimized());
    }
}

void TestSingleInstance::socketIsTheUsersAloneWhileTheProgramRuns() {
    SKIP_WITHOUT_SOCKET_FILE();
    QTemporaryDir runtime;
    QTemporaryDir folder;
    const auto socketFiles = [&runtime] {
        return QDir(runtime.path()).entryInfoList(QDir::System | QDir::Files, QDir::Name);
    };
    {
        SingleInstance first(folder.path(), runtime.path());
        QVERIFY(first.claim());
        const QFileInfo socket(first.channelAddress());
        QVERIFY(socket.exists());
        QCOMPARE(socket.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
    }
    // The lock and the socket go with the program.
    QCOMPARE(socketFiles().size(), 0);
    QCOMPARE(FolderEntries(folder.filePath(QStringLiteral("_Settings")),
                           QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList());
}

// A second start in the folder writes nothing and ends; the first runs on.
void TestSingleInstance::secondProgramInTheSameFolderEnds() {
    SKIP_WITHOUT_SOCKET_FILE();
    ProgramRun run;
    QProcess *first = run.start();
    QVERIFY(run.waitUntilListening());
    QProcess *second = run.start();
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);

    first->terminate();
    QVERIFY(first->waitForFinished(20000));
    QCOMPARE(run.exportFiles().size(), 1);
}

void TestSingleInstance::lockOfACrashedProgramDoesNotBlock() {
    SKIP_WITHOUT_SOCKET_FILE();
    ProgramRun run;
    QProcess *crashed = run.start();
    QVERIFY(run.waitUntilListening());
    crashed->kill();
    QVERIFY(crashed->waitForFinished(20000));

    QProcess *next = run.start();
    // It takes the lock rather than handing over to the crashed one and ending.
    QTRY_COMPARE_WITH_TIMEOUT(run.lockHolder(), next->processId(), 20000);
    QCOMPARE(next->state(), QProcess::Running);
    next->terminate();
    QVERIFY(next->waitForFinished(20000));
    QCOMPARE(next->exitCode(), 0);
}

// "vantorel --in 2m --action One --start" in a folder whose program runs re-arms that one.
void TestSingleInstance::laterStartArmsTheFirstOne() {
    SKIP_WITHOUT_SOCKET_FILE();
    ProgramRun run;
    QProcess *first = run.start();
    QVERIFY(run.waitUntilListening());
    QProcess *later =
        run.start({QStringLiteral("--in"), QStringLiteral("2m"), QStringLiteral("--action"),
                   QStringLiteral("One"), QStringLiteral("--start")});
    QVERIFY(later->waitForFinished(20000));
    QCOMPARE(later->exitCode(), 0);

    first->terminate();
    QVERIFY(first->waitForFinished(20000));
    const QStringList exports = run.exportFiles();
    QCOMPARE(exports.size(), 1);
    QVERIFY(run.exportText(exports.first()).contains(QStringLiteral(": Selected Action: One\n")));
}

// The first program cannot answer (stopped, as under a debugger or a frozen desktop): the later
// start fails, says so, and what it asked is not done when the first one goes on.
void TestSingleInstance::unansweredLaterStartFailsAndIsNeverDone() {
#ifdef Q_OS_WIN
    QSKIP("Stops the first program with a POSIX signal");
#else
    ProgramRun run;
    run.environment.insert(QStringLiteral("VANTOREL_TEST_ANSWER_WAIT_MS"),
                           QString::number(TestAnswerWaitMs));
    QProcess *first = run.start();
    QVERIFY(run.waitUntilListening());
    ::kill(pid_t(first->processId()), SIGSTOP);
    run.channels = QProcess::SeparateChannels;
    QProcess *later =
        run.start({QStringLiteral("--in"), QStringLiteral("2m"), QStringLiteral("--action"),
                   QStringLiteral("One"), QStringLiteral("--start")});
    QVERIFY(later->waitForFinished(20000));
    ::kill(pid_t(first->processId()), SIGCONT);

    QCOMPARE(later->exitCode(), 1);
    QVERIFY(QString::fromLocal8Bit(later->readAllStandardError())
                .contains(QStringLiteral("did not answer in time")));
    // Once going on, the first program takes no request that its start gave up on.
    first->terminate();
    QVERIFY(first->waitForFinished(20000));
    const QStringList exports = run.exportFiles();
    QCOMPARE(exports.size(), 1);
    QVERIFY(!run.exportText(exports.first()).contains(QStringLiteral("Selected Action")));
#endif
}

VANTOREL_TEST_CLASS(TestSingleInstance)

#include "tst_SingleInstance.moc"
