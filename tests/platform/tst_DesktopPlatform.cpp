#include "tst_DesktopPlatform.h"

#include "datetime/ZoneTime.h"
#include "platform/DesktopPlatform.h"
#include "session/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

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
    QTemporaryDir folder;
    QFile commands(folder.filePath(QStringLiteral("_Commands/Commands.txt")));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("_Commands")));
    QVERIFY(commands.open(QIODevice::WriteOnly));
    commands.write("sleep 1; echo 'it failed' >&2; exit 3 # Fail slowly\n");
    commands.close();

    DesktopPlatform platform;
    Session session(platform, folder.path());
    session.initialise();
    const LocalTime now = platform.localTime();
    const FieldTexts event = FieldTextsOf(
        LocalTimeAt(MomentsShowing(now, platform.timeZone()).constLast() + 1, platform.timeZone()));
    for (const Field field : AllFields) {
        session.editField(field, event[field]);
    }
    session.start(QStringLiteral("Fail slowly"));
    QVERIFY(session.countdown().running);

    // The action runs within a few ticks; the ticks go on while the command sleeps.
    QTRY_VERIFY_WITH_TIMEOUT(session.record().text().contains(QStringLiteral("Executed Action")),
                             10000);
    const int ticksAtTheStart = session.countdown().tickCounter;
    QTRY_VERIFY_WITH_TIMEOUT(session.record().text().contains(QStringLiteral("exit status")),
                             10000);
    QVERIFY(session.countdown().tickCounter > ticksAtTheStart);
    QVERIFY(session.record().text().contains(
        QStringLiteral("The executed command ended with the exit status 3. Its first error "
                       "line: it failed\n")));
}

// What the program leaves running when it ends goes on: only the outer shell goes down.
void TestDesktopPlatform::commandOutlivesTheProgram() {
    QTemporaryDir folder;
    const QString started = folder.filePath(QStringLiteral("started"));
    const QString done = folder.filePath(QStringLiteral("done"));
    {
        DesktopPlatform platform;
        QObject program;
        bool ended = false;
        platform.runCommand(QStringLiteral("touch '%1'; sleep 1; touch '%2'").arg(started, done),
                            &program, [&ended](const CommandOutcome &) { ended = true; });
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 10000);
        QVERIFY(!ended);
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(done), 10000);
}
