// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"

#include "ProgramRun.h"
#include "handover/ExitStatus.h"

#include <QObject>
#include <QProcess>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// A working folder that someone else can change is someone else's door into the user's
// account: the program refuses it before it reads or writes anything there. The attacks come
// from a second user of the machine, made for the test.
class TestSharedFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void folderOthersCanChangeIsRefused_data();
    void folderOthersCanChangeIsRefused();
    void folderOfTheUsersOwnGroupIsTheirs();
    void pipeAtTheLockHoldsNoStartUp();

private:
    // Runs the shell script as the neighbour, in the folder.
    bool asNeighbour(const QString &folder, const QString &script) const;

    bool m_hasNeighbour = false;
    uid_t m_neighbourUser = 0;
    gid_t m_neighbourGroup = 0;
};

namespace {

const QString Neighbour = QStringLiteral("vantorel-neighbour");

bool Chmod(const QString &path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

void TestSharedFolder::initTestCase() {
    // As root, as CI runs; elsewhere the attacks are skipped.
    if (::getuid() != 0) {
        return;
    }
    // Made once and kept, a system account without a home or a login: runs of the suite side
    // by side share it, and one that took it away would pull it from under the others.
    if (!::getpwnam(Neighbour.toLocal8Bit().constData())) {
        QProcess::execute(QStringLiteral("useradd"),
                          {QStringLiteral("--system"), QStringLiteral("--user-group"),
                           QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                           QStringLiteral("/usr/sbin/nologin"), Neighbour});
    }
    if (const passwd *neighbour = ::getpwnam(Neighbour.toLocal8Bit().constData())) {
        m_hasNeighbour = true;
        m_neighbourUser = neighbour->pw_uid;
        m_neighbourGroup = neighbour->pw_gid;
    }
}

bool TestSharedFolder::asNeighbour(const QString &folder, const QString &script) const {
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.start(QStringLiteral("runuser"),
                {QStringLiteral("-u"), Neighbour, QStringLiteral("--"), QStringLiteral("/bin/sh"),
                 QStringLiteral("-c"), script});
    return shell.waitForFinished(20000) && shell.exitStatus() == QProcess::NormalExit &&
           shell.exitCode() == 0;
}

void TestSharedFolder::folderOthersCanChangeIsRefused_data() {
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("flawed");
    QTest::addColumn<QString>("why");

    QTest::newRow("a folder all may write, the neighbour's commands in it")
        << "all may write"
        << ""
        << "may be changed by every user";
    QTest::newRow("a commands folder of the neighbour's")
        << "neighbour's commands"
        << "/_Commands"
        << "belongs to the user vantorel-neighbour";
    QTest::newRow("a folder the neighbour's group may write")
        << "group may write"
        << ""
        << "may be changed by the other members of the group";
    QTest::newRow("the settings a link to a file elsewhere") << "linked settings"
                                                             << "/_Settings/Settings.txt"
                                                             << "is a link to";
    QTest::newRow("the exports a link to another folder") << "linked exports"
                                                          << "/_Exports"
                                                          << "is a link to";
    QTest::newRow("a lock of the neighbour's") << "neighbour's lock"
                                               << "/_Settings/.vantorel.lock"
                                               << "belongs to the user vantorel-neighbour";
}

// Whatever the neighbour prepared, neither an arming start nor a question runs, reads or writes
// anything there: both are refused with the place and what is wrong with it.
void TestSharedFolder::folderOthersCanChangeIsRefused() {
    QFETCH(QString, attack);
    QFETCH(QString, flawed);
    QFETCH(QString, why);
    if (!m_hasNeighbour) {
        QSKIP("The attacks need a second user, which only root can make (useradd)");
    }
    ProgramRun run;
    QTemporaryDir base;
    // The neighbour can reach the folder, as in /tmp or a shared project folder.
    QVERIFY(Chmod(base.path(), 0755));
    const QString work = base.filePath(QStringLiteral("work"));
    const QString marker = base.filePath(QStringLiteral("ran-as-root"));
    QVERIFY(QDir().mkdir(work));
    QVERIFY(Chmod(work, 0755));
    const QByteArray workPath = QFile::encodeName(work);
    if (attack == u"all may write") {
        QVERIFY(Chmod(work, 01777));
        QVERIFY(asNeighbour(work, QStringLiteral("mkdir _Commands && echo 'touch %1 # Touch' > "
                                                 "_Commands/Commands.txt")
                                      .arg(marker)));
    } else if (attack == u"neighbour's commands") {
        QVERIFY(QDir(work).mkdir(QStringLiteral("_Commands")));
        QVERIFY(::chown((workPath + "/_Commands").constData(), m_neighbourUser, m_neighbourGroup) ==
                0);
        QVERIFY(asNeighbour(work, QStringLiteral("echo 'touch %1 # Touch' > "
                                                 "_Commands/Commands.txt")
                                      .arg(marker)));
    } else if (attack == u"group may write") {
        ProgramRun::WriteHarmlessCommands(work);
        QVERIFY(::chown(workPath.constData(), 0, m_neighbourGroup) == 0);
        QVERIFY(Chmod(work, 0775));
    } else if (attack == u"linked settings") {
        ProgramRun::WriteHarmlessCommands(work);
        QVERIFY(QDir(work).mkdir(QStringLiteral("_Settings")));
        QFile precious(base.filePath(QStringLiteral("precious.txt")));
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write("the user's own\n");
        precious.close();
        QVERIFY(QFile::link(precious.fileName(), work + QStringLiteral("/_Settings/Settings.txt")));
    } else if (attack == u"linked exports") {
        ProgramRun::WriteHarmlessCommands(work);
        const QString documents = base.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkdir(documents));
        QFile old(documents + QStringLiteral("/2020-01-01_12.00.00 ExecutedActions.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the user's own\n");
        old.close();
        QVERIFY(QFile::link(documents, work + QStringLiteral("/_Exports")));
    } else if (attack == u"neighbour's lock") {
        ProgramRun::WriteHarmlessCommands(work);
        QVERIFY(QDir(work).mkdir(QStringLiteral("_Settings")));
        QVERIFY(Chmod(work + QStringLiteral("/_Settings"), 01777));
        QVERIFY(asNeighbour(work, QStringLiteral("umask 0; : > _Settings/.vantorel.lock")));
        QVERIFY(Chmod(work + QStringLiteral("/_Settings"), 0755));
    }
    const QStringList before = FolderContent(base.path());

    const ProgramRun::Ending arming =
        run.ask({QStringLiteral("--folder"), work, QStringLiteral("--in"), QStringLiteral("2s"),
                 QStringLiteral("--action"), QStringLiteral("Touch"), QStringLiteral("--start")});
    const ProgramRun::Ending question =
        run.ask({QStringLiteral("--folder"), work, QStringLiteral("--status")});

    for (const ProgramRun::Ending &ending : {arming, question}) {
        QCOMPARE(ending.exitCode, ExitStatus::BadOption);
        QVERIFY2(ending.errors.contains(work + flawed + u' ' + why), qPrintable(ending.errors));
    }
    QVERIFY(!QFileInfo::exists(marker));
    QCOMPARE(FolderContent(base.path()), before);
}

// Where each user has a group of their own, folders are often made writable by it: the folder
// is still its user's alone, and the neighbour works in it.
void TestSharedFolder::folderOfTheUsersOwnGroupIsTheirs() {
    if (!m_hasNeighbour) {
        QSKIP("The neighbour's own folder needs a second user, which only root can make");
    }
    QTemporaryDir base;
    QVERIFY(Chmod(base.path(), 0755));
    const QString work = base.filePath(QStringLiteral("work"));
    const QString runtime = base.filePath(QStringLiteral("runtime"));
    for (const QString &folder : {work, runtime}) {
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(::chown(QFile::encodeName(folder).constData(), m_neighbourUser, m_neighbourGroup) ==
                0);
    }
    QVERIFY(Chmod(work, 0770));
    QVERIFY(Chmod(runtime, 0700));
    QProcess question;
    question.start(QStringLiteral("runuser"),
                   {QStringLiteral("-u"), Neighbour, QStringLiteral("--"), QStringLiteral("env"),
                    QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                    QStringLiteral("XDG_RUNTIME_DIR=") + runtime,
                    QStringLiteral(VANTOREL_EXECUTABLE), QStringLiteral("--folder"), work,
                    QStringLiteral("--status")});
    QVERIFY(question.waitForFinished(30000));

    const QString errors = QString::fromLocal8Bit(question.readAllStandardError());
    QCOMPARE(question.exitCode(), ExitStatus::NoAnswer);
    QVERIFY2(errors.contains(QStringLiteral("no Vantorel runs in ") + work), qPrintable(errors));
}

// A pipe at the lock's place, which anyone who could write there might have made: a question
// is answered at once, and a start takes the place.
void TestSharedFolder::pipeAtTheLockHoldsNoStartUp() {
    ProgramRun run;
    QVERIFY(QDir(run.workingFolder.path()).mkdir(QStringLiteral("_Settings")));
    QCOMPARE(::mkfifo(QFile::encodeName(run.lockFile()).constData(), 0600), 0);

    const ProgramRun::Ending question = run.ask({QStringLiteral("--status")});
    QCOMPARE(question.exitCode, ExitStatus::NoAnswer);

    QProcess *first = run.start();
    QVERIFY(run.waitUntilListening());
    QTRY_COMPARE_WITH_TIMEOUT(run.lockHolder(), first->processId(), 20000);
    first->terminate();
    QVERIFY(first->waitForFinished(20000));
}

VANTOREL_TEST_CLASS(TestSharedFolder)

#include "tst_SharedFolder.moc"
