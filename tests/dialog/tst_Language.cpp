// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DialogHarness.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"
#include "ui/CColoredLabel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QObject>
#include <QPushButton>

// Drives the dialog through its language button and compares what the window shows in German and
// in English. The tests begin with a harness of their own, call start(), press the button and read
// captions, tool tips and info lines back from widgets found by object name. The dialog comes up
// in English when no settings file says otherwise, so one press gives German and a second gives
// English again. One test writes a settings file before start() so that the dialog meets a
// language name it does not know.
class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageButtonSwitchesEverythingBackAndForth();
    void unknownLanguageShowsGermanAndFirstPressGivesEnglish();
    void linesAlreadyWrittenKeepTheirLanguage();
};

void LanguageTest::languageButtonSwitchesEverythingBackAndForth() {
    DialogHarness harness;
    harness.start();
    auto *language = harness.child<QPushButton>("languageButton");

    QTest::mouseClick(language, Qt::LeftButton);
    QCOMPARE(harness.lastInfoText(),
             QString::fromUtf8("Der 'Sprache' Button wurde gedrückt. Die Ausgabesprache is von nun "
                               "an: Deutsch"));
    // The button names the language the next press gives, so it reads Englisch while the window is
    // German.
    QCOMPARE(DialogInput::Shown(language->text()), "Englisch");
    QCOMPARE(DialogInput::Shown(harness.child<QPushButton>("validateButton")->text()),
             QString::fromUtf8("Prüfen"));
    QCOMPARE(DialogInput::Shown(harness.child<QPushButton>("loopButton")->text()), "Schleife");
    QCOMPARE(DialogInput::Shown(harness.child<QGroupBox>("infoGroup")->title()),
             "Informationen und Fehler");
    QCOMPARE(DialogInput::Shown(harness.child<QCheckBox>("invisibleCheckBox")->text()),
             "Unsichtbar");
    QCOMPARE(DialogInput::Shown(harness.child<CColoredLabel>("hourLabel")->labelText()), "Stunde");
    QCOMPARE(DialogInput::Shown(harness.child<CColoredLabel>("remainingTitleLabel")->labelText()),
             "Verbleibende Sek");
    QCOMPARE(harness.child<QPushButton>("helpButton")->toolTip(),
             QString::fromUtf8("Öffnet die Hilfe Datei"));
    QCOMPARE(harness.child<QPushButton>("loopPlusButton")->toolTip(),
             "Inkrementiert die Verarbeitungsschleife um eine Sekunde (Bereich: 1 bis 60 Sek.; "
             "wird in den Einstellunghen gespeichert)");
    QCOMPARE(harness.child<QPushButton>("resetButton")->toolTip(),
             "Resetiert die Benutzereingaben und stoppt eine geplante Aktion");

    QTest::mouseClick(language, Qt::LeftButton);
    QCOMPARE(harness.lastInfoText(), "The 'Language' button was pressed. The applicable language "
                                     "is from now: English");
    QCOMPARE(DialogInput::Shown(language->text()), "German");
    QCOMPARE(DialogInput::Shown(harness.child<CColoredLabel>("hourLabel")->labelText()), "Hour");
    QCOMPARE(harness.child<QPushButton>("helpButton")->toolTip(), "Opens the Help file");
    QCOMPARE(harness.child<QPushButton>("resetButton")->toolTip(),
             "Resets the user input and stops an armed action");
    // The setting holds the language as English with a capital E; the next test shows that the
    // same word in lower case is not taken for it.
    QCOMPARE(harness.session->settings().language, "English");
}

void LanguageTest::unknownLanguageShowsGermanAndFirstPressGivesEnglish() {
    DialogHarness harness;
    QDir(harness.folder.path()).mkdir(QStringLiteral("_Settings"));
    // The file has to be there before start() for the dialog to come up with it. An unknown name
    // shows German, and the first press then leads to English, just as it does from a German
    // window.
    harness.writeFile(QStringLiteral("_Settings/Settings.txt"), "Language = english\n");
    harness.start();
    QCOMPARE(harness.child<QPushButton>("startButton")->toolTip(), "Startet den Vantorel");
    QTest::mouseClick(harness.child<QPushButton>("languageButton"), Qt::LeftButton);
    QCOMPARE(harness.session->settings().language, "English");
    QCOMPARE(harness.child<QPushButton>("startButton")->toolTip(), "Starts the Vantorel");
}

void LanguageTest::linesAlreadyWrittenKeepTheirLanguage() {
    DialogHarness harness;
    harness.start();
    const QStringList before = harness.infoLines();
    QTest::mouseClick(harness.child<QPushButton>("languageButton"), Qt::LeftButton);
    // The press appends a line of its own, so just the first before.size() lines are compared:
    // with 3 lines before and 4 after, mid(0, 3) gives the old ones. Retranslating lines already
    // in the list would fail here.
    QCOMPARE(harness.infoLines().mid(0, before.size()), before);
}

VANTOREL_TEST_CLASS(LanguageTest)

#include "tst_Language.moc"
