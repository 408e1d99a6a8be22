// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

// The close box's steps: the settings written, the countdown ended unrun, and a failure told
// where the user still learns of it.
class TestClosing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closingWhileCountingRunsNoAction();
    void closingWritesTheSettings();
    void unwritableSettingsAtClosingGoIntoTheExportFile();
};

using namespace Qt::Literals::StringLiterals;

// The close request meets a countdown that is still running, so the session has to ask first. With
// yes as the answer the window closes, and the action must stay unrun.
void TestClosing::closingWhileCountingRunsNoAction() {
    SessionHarness harness;
    harness.armInSeconds(1);
    harness.platform.answerYes = true;
    QVERIFY(harness.close());
    QCOMPARE(harness.platform.questions.size(), 1);
    QVERIFY(harness.platform.commands.isEmpty());
    // Five seconds reach well past the one-second deadline: a countdown that outlived the closing
    // would start its command here, which the check straight after closing could not show.
    harness.runSeconds(5);
    QVERIFY(harness.platform.commands.isEmpty());
}

// The whole file is compared, so the order and spelling of the keys and the untouched values count
// as much as the changed ones.
void TestClosing::closingWritesTheSettings() {
    SessionHarness harness;
    harness.session->toggleLanguage();
    harness.session->setHideWhenActive(true);
    // A step without a field moves the loop time; one step up is written as LoopTime = 2.
    harness.session->step(Step{std::nullopt, 1});
    QVERIFY(harness.close(QPoint(412, 30)));

    QCOMPARE(WrittenText(ReadWholeFile(harness.path(u"_Settings/Settings.txt"_s))),
             "Language = Deutsch\nStartPosition = 412,30\nHideWhenActive = True\nLoopTime = 2\n"
             "WarningTime = 60\nKeepAwake = True\n");
}

// Settings are saved before the closing export is written: that is how a failed save can still
// stand in the export, ahead of the two closing lines.
void TestClosing::unwritableSettingsAtClosingGoIntoTheExportFile() {
    SessionHarness harness;
    // A folder where the settings file should be.
    const QString settingsFile = harness.path(u"_Settings/Settings.txt"_s);
    // Starting the harness has already put a settings file here, and mkdir cannot make a folder
    // over an existing file, so the file has to go first.
    QVERIFY(QFile::remove(settingsFile));
    QVERIFY(QDir().mkdir(settingsFile));
    const QString failure =
        u"Attention, the following file could not be written: "_s + settingsFile + u". "_s +
        TextTables::message(Msg::ErrorCodeWas, Language::English) + u"21 (Is a directory)."_s;
    // The list vanishes with the window: the standard error and a box bring the news.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"vantorel: "_s + failure));
    // The spy has to listen before close() is called, since the signal comes during it.
    QSignalSpy told(harness.session.get(), &Session::closingFailed);

    QVERIFY(harness.close());

    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toString(), failure);
    QVERIFY(harness.infoLines.contains(failure));
    // The clock has not moved since the start, so the file name and all three lines carry
    // 09.10.03.
    QVERIFY(WrittenText(
                ReadWholeFile(harness.path(u"_Exports/2023-09-27_09.10.03 ExecutedActions.txt"_s)))
                .endsWith(u"2023-09-27_09.10.03: "_s + failure +
                          u"\n2023-09-27_09.10.03: No action was started while the Vantorel "
                          u"was running.\n2023-09-27_09.10.03: Manual termination of the "
                          u"Vantorel application.\n"_s));
}

VANTOREL_TEST_CLASS(TestClosing)

#include "tst_Closing.moc"
