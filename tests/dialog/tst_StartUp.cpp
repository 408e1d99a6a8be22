// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DialogHarness.h"
#include "support/TestMain.h"
#include "ui/CColoredLabel.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QObject>

// What the window shows of start-up, before and at its first exposure.
class StartUpTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartShowsDefaultsInTheWindow();
    void textsAreEnglishUntilALanguageIsKnown();
    void onlyTheFirstExposureClearsOutdatedExports();
};

using namespace Qt::Literals::StringLiterals;

namespace {

// Separators are entries too, so they appear in the result and shift the index of what follows
// them.
QStringList ComboItems(const DialogHarness &harness) {
    const auto *combo = harness.child<QComboBox>("actionCombo");
    QStringList items;
    for (int index = 0; index < combo->count(); ++index) {
        items.append(combo->itemText(index));
    }
    return items;
}

} // namespace

void StartUpTest::firstStartShowsDefaultsInTheWindow() {
    DialogHarness harness;
    // Set before start(), which fills the fields from this clock. Month, day and second have one
    // digit, so the expected 03, 05 and 07 also check the zero padding.
    harness.platform.now = {2024, 3, 5, 15, 30, 7};
    harness.start();

    QCOMPARE(ComboItems(harness),
             (QStringList{"Shutdown", "Suspend", "Lock", "Hibernate", "Logoff", "Reboot",
                          QString(30, QLatin1Char('-')), "Open Vantorel Directory"}));
    QCOMPARE(harness.child<QComboBox>("actionCombo")->currentIndex(), 0);

    const QStringList fields{"2024", "03", "05", "15", "30", "07"};
    const char *names[] = {"yearEdit", "monthEdit",  "dayEdit",
                           "hourEdit", "minuteEdit", "secondEdit"};
    // The two lists run in parallel: yearEdit is checked against 2024, secondEdit against 07.
    for (int field = 0; field < 6; ++field) {
        QCOMPARE(harness.child<QLineEdit>(names[field])->text(), fields[field]);
    }
    QCOMPARE(harness.child<CColoredLabel>("remainingValueLabel")->labelText(), "00000");
    QCOMPARE(harness.dialog->windowTitle(), "Vantorel");
}

void StartUpTest::textsAreEnglishUntilALanguageIsKnown() {
    DialogHarness harness;
    for (const QString &folder : {u"_Exports"_s, u"_Settings"_s, u"_Commands"_s}) {
        QVERIFY(QDir(harness.folder.path()).mkdir(folder));
    }
    harness.writeFile(u"_Settings/Settings.txt"_s, "LoopTime = 5\n");
    // The first line lacks the # and gives the error; the second is well formed. One bad line does
    // not fail the file, so the success message still follows the error.
    harness.writeFile(u"_Commands/Commands.txt"_s, "no separator\necho # Echo");

    // Before the first exposure, which puts the language on the controls.
    harness.create();

    QCOMPARE(harness.infoTexts(),
             (QStringList{"The settings-file was successfully opened and read.",
                          "Error in the commands file detected. No # separator (between the "
                          "command and its name) was found.",
                          "The commands-file was successfully opened and read."}));
    // Skips the first four entries and compares the rest, so an entry after the directory one
    // would fail the test.
    QCOMPARE(ComboItems(harness).mid(4),
             (QStringList{QString(30, u'-'), "Open Vantorel Directory"}));
    // The three messages above are in the info list alone: the record has one line, stamped with
    // the harness's clock.
    QCOMPARE(harness.session->record().text(),
             "2023-09-27_09.10.03: Start of the Vantorel application.\n");
}

// Only the first showing clears outdated export files: showing the window again clears nothing
// more.
void StartUpTest::onlyTheFirstExposureClearsOutdatedExports() {
    DialogHarness harness;
    // On this day the files named below are 57, 61 and 56 days old. The expected count of 2 means
    // that one of the three is still recent enough to stay.
    harness.platform.now = {2024, 3, 1, 12, 0, 0};
    QDir(harness.folder.path()).mkdir(QStringLiteral("_Exports"));
    for (const char *name :
         {"2024-01-04_10.00.00 ExecutedActions.txt", "2023-12-31_10.00.00 ExecutedActions.txt",
          "2024-01-05_10.00.00 ExecutedActions.txt"}) {
        harness.writeFile(QStringLiteral("_Exports/") + QString::fromLatin1(name), "old");
    }
    harness.start();
    QCOMPARE(harness.lastInfoText(),
             "The following number of outdated export files was cleared: 2");
    harness.dialog->hide();
    harness.dialog->show();
    // Counts over the whole list, since lastInfoText() would miss a repeated message further up.
    QCOMPARE(
        harness.infoTexts().count("The following number of outdated export files was cleared: 2"),
        1);
}

VANTOREL_TEST_CLASS(StartUpTest)

#include "tst_StartUp.moc"
