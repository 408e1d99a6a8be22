// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CountdownFixture.h"
#include "support/TestMain.h"

#include <QAbstractItemView>
#include <QObject>

// Checks that pressing start without a real action selected arms no countdown, and how the user is
// told. The tests press buttons through a DialogHarness and read the result from the platform's
// message boxes, the info list and the session's countdown state. Where start is pressed, the
// event is set 600 seconds ahead, so a time already past cannot be what stops it.
class TestStartRefusal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void separatorAndDirectoryItemsAreRefused_data();
    void separatorAndDirectoryItemsAreRefused();
    void sixthRefusalShowsNoBox();
    void itemsFilledInEnglishAreRefusedInGerman();
    void startWithoutAChosenItemArmsNothing();
    void choosingTheDirectoryItemOpensTheWorkingFolderEachTime();
};

using namespace DialogInput;

void TestStartRefusal::separatorAndDirectoryItemsAreRefused_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("separator") << QString(30, QLatin1Char('-'));
    QTest::newRow("directory") << "Open Vantorel Directory";
}

void TestStartRefusal::separatorAndDirectoryItemsAreRefused() {
    QFETCH(QString, item);
    DialogHarness harness;
    StartWithEventAhead(harness, 600);
    SelectAction(harness, item);
    // Counted after the selection, so lines from starting the dialog and choosing the item do not
    // enter the comparison.
    const int lines = int(harness.infoLines().size());
    Click(harness, "startButton");

    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    QCOMPARE(harness.platform.messageBoxes[0].text,
             "Attention, please select one of the shutdown actions. " + item +
                 " is not a shutdown action.");
    QCOMPARE(harness.platform.messageBoxes[0].icon, Platform::BoxIcon::None);
    // Only the press itself is reported.
    QCOMPARE(harness.infoLines().size(), lines + 1);
    QVERIFY(!harness.session->countdown().running);
    // Stopping a countdown leaves actionStarted set, so false here shows that none was armed at
    // all, not that one was armed and stopped.
    QVERIFY(!harness.session->countdown().actionStarted);
}

void TestStartRefusal::sixthRefusalShowsNoBox() {
    DialogHarness harness;
    StartWithEventAhead(harness, 600);
    SelectAction(harness, QString(30, QLatin1Char('-')));
    // Presses one to five each bring a box. The sixth and seventh bring none but are still
    // counted, which is why the two numbers below differ.
    for (int press = 0; press < 7; ++press) {
        Click(harness, "startButton");
    }
    QCOMPARE(harness.platform.messageBoxes.size(), 5);
    QCOMPARE(harness.session->countdown().refusedStarts, 7);
}

void TestStartRefusal::itemsFilledInEnglishAreRefusedInGerman() {
    DialogHarness harness;
    StartWithEventAhead(harness, 600);
    // The switch comes after the items were filled: the message turns German, while the item keeps
    // its English text and is quoted that way.
    Click(harness, "languageButton");
    SelectAction(harness, "Open Vantorel Directory");
    Click(harness, "startButton");
    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    QCOMPARE(harness.platform.messageBoxes[0].text,
             QString::fromUtf8("Achtung, bitte wählen sie eine der Shutdow Aktionen. Open Vantorel "
                               "Directory ist keine Shutdown Aktion."));
}

void TestStartRefusal::startWithoutAChosenItemArmsNothing() {
    DialogHarness harness;
    StartWithEventAhead(harness, 600);
    // Index -1 leaves the box with no current item. There is no item text to quote, and the answer
    // goes to the info list instead of a message box.
    harness.child<QComboBox>("actionCombo")->setCurrentIndex(-1);
    Click(harness, "startButton");
    QCOMPARE(harness.lastInfoText(), "Attention, please select one of the shutdown actions.");
    QVERIFY(!harness.session->countdown().running);
    QVERIFY(harness.platform.messageBoxes.isEmpty());
}

void TestStartRefusal::choosingTheDirectoryItemOpensTheWorkingFolderEachTime() {
    DialogHarness harness;
    harness.start();
    auto *combo = harness.child<QComboBox>("actionCombo");
    const int directory = combo->findText("Open Vantorel Directory");
    const int lines = int(harness.infoLines().size());
    // Three of the four choices are the directory item, hence three opened paths. The last repeats
    // the one before it, so the folder must open even though the index does not change.
    for (const int index : {directory, 1, directory, directory}) {
        combo->setCurrentIndex(index);
        // QComboBox emits activated() only when a user chooses an item, not from
        // setCurrentIndex(), so the test emits it itself.
        Q_EMIT combo->activated(index);
    }
    QCOMPARE(harness.platform.openedPaths, QStringList(3, harness.folder.path()));
    QCOMPARE(harness.infoLines().size(), lines);
}

VANTOREL_TEST_CLASS(TestStartRefusal)

#include "tst_StartRefusal.moc"
