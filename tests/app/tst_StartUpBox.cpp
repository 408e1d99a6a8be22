// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HandedOptions.h"
#include "app/Program.h"
#include "handover/PendingLaterStart.h"
#include "support/DialogInput.h"
#include "support/FakePlatform.h"
#include "support/SystemForms.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// What arrives while start-up asks in a message box: an ending, a later start's request.
class TestStartUpBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void endingRunsTheClosingStepsOnceTheFilesAreRead_data();
    void endingRunsTheClosingStepsOnceTheFilesAreRead();
    void laterStartWaitsUntilTheWindowShows_data();
    void laterStartWaitsUntilTheWindowShows();
};

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray GermanSettings = "Language = Deutsch\nStartPosition = 5,5\n";

// Runs the program's start-up inside the application's event loop, as a box's own loop runs
// inside it; the loop ends with start-up, whatever an ending inside it asked of the loops.
bool InitialiseInTheEventLoop(Program &program) {
    bool initialised = false;
    QTimer::singleShot(0, qApp, [&] {
        initialised = program.initialise();
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    return initialised;
}

void Write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void TestStartUpBox::endingRunsTheClosingStepsOnceTheFilesAreRead_data() {
    QTest::addColumn<QString>("unusable");
    QTest::addColumn<bool>("asFolder");

    // A box before the settings are read, and one after.
    QTest::newRow("commands folder is a plain file") << u"_Commands"_s << false;
    QTest::newRow("commands file is a folder") << u"_Commands/Commands.txt"_s << true;
}

// A session that ends, or Ctrl+C, while a start-up box waits: the box closes, the program ends
// by its closing steps, and closing keeps what the settings file held.
void TestStartUpBox::endingRunsTheClosingStepsOnceTheFilesAreRead() {
    QFETCH(QString, unusable);
    QFETCH(bool, asFolder);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(u"_Settings"_s);
    Write(folder.filePath(u"_Settings/Settings.txt"_s), GermanSettings);
    if (asFolder) {
        QVERIFY(QDir(folder.path()).mkpath(unusable));
    } else {
        Write(folder.filePath(unusable), "in the way");
    }
    FakePlatform platform;
    Program program(platform, folder.path());
    platform.duringMessageBox = [&program] {
        program.end();
    };

    QVERIFY(!InitialiseInTheEventLoop(program));

    QCOMPARE(platform.messageBoxes.size(), 1);
    QVERIFY(!program.dialog.isVisible());
    QVERIFY(WrittenText(ReadWholeFile(folder.filePath(u"_Settings/Settings.txt"_s)))
                .startsWith(u"Language = Deutsch\nStartPosition = "_s));
    const QStringList exports = FolderEntries(folder.filePath(u"_Exports"_s));
    QCOMPARE(exports.size(), 1);
    QVERIFY(WrittenText(ReadWholeFile(folder.filePath(u"_Exports/"_s + exports.first())))
                .endsWith(TextTables::message(Msg::ManualTermination, Language::German) + u'\n'));
}

void TestStartUpBox::laterStartWaitsUntilTheWindowShows_data() {
    QTest::addColumn<qint64>("waitLeftMs");
    QTest::addColumn<bool>("done");

    QTest::newRow("still awaited: done, --in counted from the later start") << qint64(8000) << true;
    // Its start has told the user that it failed.
    QTest::newRow("given up meanwhile: never done") << qint64(-1) << false;
}

// A later start while a box waits is done once start-up is through, after the program's own
// request and not overwritten by the fields' start-up values; it is answered only then.
void TestStartUpBox::laterStartWaitsUntilTheWindowShows() {
    QFETCH(qint64, waitLeftMs);
    QFETCH(bool, done);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(u"_Commands/Commands.txt"_s);
    FakePlatform platform;
    Program program(platform, folder.path());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    program.takeOwnRequest(
        {LocalTime{2024, 1, 2, 3, 4, 5}, std::nullopt, QString(), false, {}, {}, {}, {}}, now);
    // It began three seconds ago.
    CommandLineOptions inTwoHours;
    inTwoHours.request.delaySeconds = 2 * 60 * 60;
    PendingLaterStart laterStart({EncodeHandedOptions(inTwoHours), now - 3000, now + waitLeftMs});
    QSignalSpy answers(&laterStart, &PendingLaterStart::answered);
    platform.duringMessageBox = [&program, &laterStart] {
        program.takeLaterStart(&laterStart);
    };

    QVERIFY(InitialiseInTheEventLoop(program));
    QCOMPARE(platform.messageBoxes.size(), 1);
    QVERIFY(!program.dialog.isVisible());
    QCOMPARE(answers.size(), 0);
    program.show();

    // The fake clock reads 2023-09-27 09:10:03.
    const FieldTexts expected = done ? FieldTextsOf(LocalTime{2023, 9, 27, 11, 10, 0})
                                     : FieldTextsOf(LocalTime{2024, 1, 2, 3, 4, 5});
    QCOMPARE(program.session.fields(), expected);
    for (const Field field : AllFields) {
        const auto *edit = program.dialog.findChild<QLineEdit *>(
            QString::fromLatin1(DialogInput::FieldNames[std::size_t(field)]));
        QCOMPARE(edit->text(), expected[field]);
    }
    QCOMPARE(answers.size(), done ? 1 : 0);
    program.dialog.close();
}

VANTOREL_TEST_CLASS(TestStartUpBox)

#include "tst_StartUpBox.moc"
