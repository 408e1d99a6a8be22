// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// Start arms only what the action box shows of the session's own actions; the separator, the
// directory item and any other text are refused.
class TestStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void separatorAndDirectoryItemsAreRefused_data();
    void separatorAndDirectoryItemsAreRefused();
    void sixthRefusalShowsNoBox();
    void itemsFilledInEnglishAreRefusedInGerman();
    void startWithoutAChosenItemArmsNothing();
    void actionMissingFromTheListRunsNothing();
    void choosingTheDirectoryItemOpensTheWorkingFolderEachTime();
};

// Gives the test below one run for each row. The separator is the same 30 dashes that the action
// list shows.
void TestStart::separatorAndDirectoryItemsAreRefused_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("separator") << QString(30, QLatin1Char('-'));
    QTest::newRow("directory") << "Open Vantorel Directory";
}

void TestStart::separatorAndDirectoryItemsAreRefused() {
    QFETCH(QString, item);
    SessionHarness harness;
    // A valid event ahead leaves the action text as the only reason for a refusal.
    harness.enterEventIn(600);
    harness.session->setActionText(item);
    // Counted just before the press, so that start-up lines do not matter.
    const qsizetype lines = harness.infoLines.size();
    harness.session->start();

    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    QCOMPARE(harness.platform.messageBoxes[0].text,
             "Attention, please select one of the shutdown actions. " + item +
                 " is not a shutdown action.");
    QCOMPARE(harness.platform.messageBoxes[0].icon, Platform::BoxIcon::None);
    // Only the press itself is reported.
    QCOMPARE(harness.infoLines.size(), lines + 1);
    QVERIFY(!harness.session->countdown().running);
    QVERIFY(!harness.session->countdown().actionStarted);
}

// Seven presses: the first five show a box, the sixth and seventh do not, while refusedStarts goes
// on counting to 7.
void TestStart::sixthRefusalShowsNoBox() {
    SessionHarness harness;
    harness.enterEventIn(600);
    harness.session->setActionText(QString(30, QLatin1Char('-')));
    for (int press = 0; press < 7; ++press) {
        harness.session->start();
    }
    QCOMPARE(harness.platform.messageBoxes.size(), 5);
    QCOMPARE(harness.session->countdown().refusedStarts, 7);
}

void TestStart::itemsFilledInEnglishAreRefusedInGerman() {
    SessionHarness harness;
    harness.enterEventIn(600);
    harness.session->toggleLanguage();
    // Still the English text, though the language is now German: it must be refused all the same,
    // in a German message that quotes it unchanged.
    harness.session->setActionText(QStringLiteral("Open Vantorel Directory"));
    harness.session->start();
    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    QCOMPARE(harness.platform.messageBoxes[0].text,
             QString::fromUtf8("Achtung, bitte wählen sie eine der Shutdow Aktionen. Open Vantorel "
                               "Directory ist keine Shutdown Aktion."));
}

void TestStart::startWithoutAChosenItemArmsNothing() {
    SessionHarness harness;
    harness.enterEventIn(600);
    harness.session->setActionText(QString());
    harness.session->start();
    // With no item there is nothing to quote, so the message is the short one, and it goes to the
    // list and not to a box.
    QCOMPARE(harness.lastInfoLine(), "Attention, please select one of the shutdown actions.");
    QVERIFY(!harness.session->countdown().running);
    QVERIFY(harness.platform.messageBoxes.isEmpty());
}

// Only the session's own actions arm; text that names none is no action, even once its event
// has come.
void TestStart::actionMissingFromTheListRunsNothing() {
    SessionHarness harness;
    // The event is one second ahead, and runSeconds(1) brings the clock to it, so an armed
    // countdown would run here.
    harness.enterEventIn(1);
    harness.session->setActionText(QStringLiteral("Not listed"));
    harness.session->start();
    harness.runSeconds(1);
    QVERIFY(!harness.session->countdown().running);
    QCOMPARE(harness.lastInfoLine(), "Attention, please select one of the shutdown actions.");
    QVERIFY(harness.platform.commands.isEmpty());
    // No export file may exist either, since one is written when an action runs.
    QVERIFY(harness.exportFiles().isEmpty());
}

void TestStart::choosingTheDirectoryItemOpensTheWorkingFolderEachTime() {
    SessionHarness harness;
    const QString directory = QStringLiteral("Open Vantorel Directory");
    QVERIFY(harness.session->actionItems().contains(directory));
    const qsizetype lines = harness.infoLines.size();
    // Four choices, three of them the directory item. The last two are the same item in a row, so
    // opening cannot hang on the text having changed; the item at index 1, second in the order,
    // must open nothing.
    for (const QString &item :
         {directory, harness.session->actionItems().at(1), directory, directory}) {
        harness.session->setActionText(item);
        harness.session->chooseAction(item);
    }
    QCOMPARE(harness.platform.openedPaths, QStringList(3, harness.folder.path()));
    // Opening the folder adds no line to the list.
    QCOMPARE(harness.infoLines.size(), lines);
}

VANTOREL_TEST_CLASS(TestStart)

#include "tst_Start.moc"
