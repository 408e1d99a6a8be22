// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ClockWatcher.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <unistd.h>

// The real watcher: the zone's file that TZ names, replaced as a package or a user replaces it,
// and a setting of the clock, which the kernel tells of.
class TestClockWatcher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void replacedZoneFileIsHeard_data();
    void replacedZoneFileIsHeard();
    void settingOfTheClockIsHeard();

private:
    const bool m_tzWasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray m_tz = qgetenv("TZ");
};

void TestClockWatcher::cleanup() {
    if (m_tzWasSet) {
        qputenv("TZ", m_tz);
    } else {
        qunsetenv("TZ");
    }
}

void TestClockWatcher::replacedZoneFileIsHeard_data() {
    QTest::addColumn<QString>("how");

    QTest::newRow("renamed over it") << QStringLiteral("rename");
    QTest::newRow("a new link in its place") << QStringLiteral("link");
    QTest::newRow("written in place") << QStringLiteral("write");
}

void TestClockWatcher::replacedZoneFileIsHeard() {
    QFETCH(QString, how);
    QTemporaryDir folder;
    const QString zone = folder.filePath(QStringLiteral("zone"));
    const QString other = folder.filePath(QStringLiteral("other"));
    QFile::copy(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin"), zone);
    QFile::copy(QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo"), other);
    if (!QFile::exists(zone) || !QFile::exists(other)) {
        QSKIP("the zone files are not installed");
    }
    qputenv("TZ", zone.toLocal8Bit());
    const ClockWatcher watcher;
    QSignalSpy changed(&watcher, &ClockWatcher::changed);

    if (how == u"rename") {
        QVERIFY(::rename(QFile::encodeName(other).constData(),
                         QFile::encodeName(zone).constData()) == 0);
    } else if (how == u"link") {
        QVERIFY(QFile::remove(zone));
        QVERIFY(QFile::link(other, zone));
    } else {
        QFile file(zone);
        QVERIFY(file.open(QIODevice::Append));
        file.write("\n");
    }
    QTRY_VERIFY(!changed.isEmpty());
}

// Setting the clock needs the right to, and sets it for the whole machine: only as root in CI,
// and to the very time it shows, so that nothing but the kernel's word comes of it.
void TestClockWatcher::settingOfTheClockIsHeard() {
    if (::geteuid() != 0 || qEnvironmentVariable("CI") != u"true") {
        QSKIP("sets the machine's clock: only as root in CI");
    }
    const ClockWatcher watcher;
    QSignalSpy changed(&watcher, &ClockWatcher::changed);
    timespec wall{};
    timespec steadyBefore{};
    timespec steadyNow{};
    ::clock_gettime(CLOCK_REALTIME, &wall);
    ::clock_gettime(CLOCK_MONOTONIC, &steadyBefore);
    ::clock_gettime(CLOCK_MONOTONIC, &steadyNow);
    const qint64 passedNs = (qint64(steadyNow.tv_sec) - steadyBefore.tv_sec) * 1000000000 +
                            (steadyNow.tv_nsec - steadyBefore.tv_nsec);
    const qint64 wallNs = qint64(wall.tv_sec) * 1000000000 + wall.tv_nsec + passedNs;
    const timespec same{time_t(wallNs / 1000000000), long(wallNs % 1000000000)};
    if (::clock_settime(CLOCK_REALTIME, &same) != 0) {
        QSKIP(qPrintable(QStringLiteral("the clock cannot be set here: %1")
                             .arg(QString::fromLocal8Bit(::strerror(errno)))));
    }
    QTRY_VERIFY(!changed.isEmpty());
}

VANTOREL_TEST_CLASS(TestClockWatcher)

#include "tst_ClockWatcher.moc"
