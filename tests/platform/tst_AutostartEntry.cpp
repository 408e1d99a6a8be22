// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AutostartEntry.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Checks how a command line argument is quoted for a desktop entry, and that switching autostart
// on and off writes and removes such an entry. Qt Test calls init() and cleanup() around each data
// row, so every row starts with an empty configuration folder in XDG_CONFIG_HOME and leaves the
// variable to the next. The entry tests compare the file with what the quoting function returns,
// while the exact quoted forms are spelt out only in the quoting table.
class TestAutostartEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void quotesExecArguments_data();
    void quotesExecArguments();
    void entryIsWrittenValidAndRemoved_data();
    void entryIsWrittenValidAndRemoved();
    void aControlCharacterWritesNoEntry();

private:
    // Held by pointer so that each row can get a new folder; letting go of it deletes the folder
    // with any entry still in it.
    std::unique_ptr<QTemporaryDir> m_config;
    QByteArray m_configBefore;
};

using namespace Qt::Literals::StringLiterals;

void TestAutostartEntry::init() {
    // Never the user's own autostart folder.
    m_config = std::make_unique<QTemporaryDir>();
    m_configBefore = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

void TestAutostartEntry::cleanup() {
    // The variable goes back first, so that it never names a folder already deleted.
    qputenv("XDG_CONFIG_HOME", m_configBefore);
    m_config.reset();
}

void TestAutostartEntry::quotesExecArguments_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("written"); // as it stands in the file

    QTest::newRow("plain") << u"/usr/bin/vantorel"_s << u"/usr/bin/vantorel"_s;
    QTest::newRow("a blank") << u"/home/ann/my timers"_s << u"\"/home/ann/my timers\""_s;
    // Two layers of escaping meet here: quoting turns $ into \$, and the escaping of the entry's
    // string values doubles that backslash, so the file holds \\$.
    QTest::newRow("a dollar") << u"/home/ann/$HOME"_s << u"\"/home/ann/\\\\$HOME\""_s;
    QTest::newRow("a double quote") << u"/a\"b"_s << u"\"/a\\\\\"b\""_s;
    QTest::newRow("a backslash") << u"/a\\b"_s << u"\"/a\\\\\\\\b\""_s;
    QTest::newRow("a backquote") << u"/a`b`"_s << u"\"/a\\\\`b\\\\`\""_s;
    // Doubling alone is enough for a percent sign; it brings no quotes with it.
    QTest::newRow("a percent sign, a field code's start") << u"/100%"_s << u"/100%%"_s;
    // Needs the quotes but no backslash, as do the blank above and the single quote below.
    QTest::newRow("an equals sign") << u"/a=b"_s << u"\"/a=b\""_s;
    QTest::newRow("a single quote") << u"/ann's"_s << u"\"/ann's\""_s;
    QTest::newRow("beyond ASCII") << u"/home/jürgen/Zeitplan"_s << u"/home/jürgen/Zeitplan"_s;
}

void TestAutostartEntry::quotesExecArguments() {
    QFETCH(QString, argument);
    QFETCH(QString, written);
    QCOMPARE(DesktopExecArgument(argument), written);
}

void TestAutostartEntry::entryIsWrittenValidAndRemoved_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << u"/home/ann/timers"_s;
    // Joins the characters of the quoting table with others special to a shell, so that the
    // validator sees them together in one Exec line.
    QTest::newRow("all that needs quoting") << u"/home/ann/my \"$timers\" `100%` \\ & ; *"_s;
}

// The entry is one that desktops take, with the folder on its command line, and goes again.
void TestAutostartEntry::entryIsWrittenValidAndRemoved() {
    QFETCH(QString, folder);
#ifdef Q_OS_WIN
    QSKIP("Windows starts programs at login by its Run key, which no test of ours writes");
#endif
    const QString path = AutostartEntryPath(folder);
    QVERIFY(path.startsWith(m_config->path() + u"/autostart/"_s));
    QVERIFY(path.endsWith(u".desktop"_s));
    // Holds because the configuration folder is new for this row.
    QVERIFY(!AutostartIsOn(folder));

    QCOMPARE(SetAutostart(u"/usr/bin/vantorel"_s, folder, true), 0);
    QVERIFY(AutostartIsOn(folder));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The line ends on both sides pin the whole line: Exec must begin it, and nothing may follow
    // the folder.
    QVERIFY(text.contains(u"\nExec=/usr/bin/vantorel --folder "_s + DesktopExecArgument(folder) +
                          u'\n'));
    // Another folder has an entry of its own.
    QVERIFY(AutostartEntryPath(folder + u"/other"_s) != path);

    const QString validate = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
    if (validate.isEmpty()) {
        // Skipping leaves the function here, so the removal below is not tried; the entry then
        // goes with the temporary folder in cleanup().
        QSKIP("desktop-file-validate is not installed (scripts/install-deps.sh installs it)");
    }
    QProcess validation;
    validation.start(validate, {path});
    QVERIFY(validation.waitForFinished());
    const QByteArray said = validation.readAllStandardOutput() + validation.readAllStandardError();
    // The validator must also stay silent, so a mere warning fails the row and its words become
    // the failure message.
    QVERIFY2(validation.exitCode() == 0 && said.isEmpty(), said.constData());

    QCOMPARE(SetAutostart(u"/usr/bin/vantorel"_s, folder, false), 0);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!AutostartIsOn(folder));
    // Removing what is not there is no failure.
    QCOMPARE(SetAutostart(u"/usr/bin/vantorel"_s, folder, false), 0);
}

void TestAutostartEntry::aControlCharacterWritesNoEntry() {
#ifdef Q_OS_WIN
    QSKIP("Windows starts programs at login by its Run key, which no test of ours writes");
#endif
    // A line break in the folder's name would end the Exec line early and start another line in
    // the entry.
    const QString folder = u"/home/ann/two\nlines"_s;
    // An empty text is how the refusal shows here; SetAutostart must pass it on as a status other
    // than 0.
    QVERIFY(AutostartEntryText(u"/usr/bin/vantorel"_s, folder).isEmpty());
    QVERIFY(SetAutostart(u"/usr/bin/vantorel"_s, folder, true) != 0);
    QVERIFY(!QFile::exists(AutostartEntryPath(folder)));
}

VANTOREL_TEST_CLASS(TestAutostartEntry)

#include "tst_AutostartEntry.moc"
