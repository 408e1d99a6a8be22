// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/ControlAnswer.h"
#include "handover/ExitStatus.h"
#include "support/TestMain.h"

#include <QMap>
#include <QObject>
#include <QTest>

// What a start from a terminal or a script prints of the running program's answer.
class TestControlAnswer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void callerLanguageIsTheEnvironments_data();
    void callerLanguageIsTheEnvironments();
    void statusIsTheCallersSentenceOrTheJson_data();
    void statusIsTheCallersSentenceOrTheJson();
};

using namespace Qt::Literals::StringLiterals;

using Environment = QMap<QString, QString>;
// The alias is needed here: the comma inside QMap<QString, QString> would make the macro see two
// arguments.
Q_DECLARE_METATYPE(Environment)

void TestControlAnswer::callerLanguageIsTheEnvironments_data() {
    // Each row below streams its values in the order of these columns, and QFETCH finds them by
    // the same name and type. The language goes as an int, so nothing has to be declared for the
    // enum.
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<int>("language");

    const int english = int(Language::English);
    const int german = int(Language::German);
    QTest::newRow("nothing set") << Environment{} << english;
    QTest::newRow("LANG German") << Environment{{u"LANG"_s, u"de_DE.UTF-8"_s}} << german;
    QTest::newRow("LANG English") << Environment{{u"LANG"_s, u"en_GB.UTF-8"_s}} << english;
    QTest::newRow("LANG French") << Environment{{u"LANG"_s, u"fr_FR.UTF-8"_s}} << english;
    QTest::newRow("LANG C") << Environment{{u"LANG"_s, u"C"_s}} << english;
    // The two variables disagree on purpose: English here would mean that LANG was read first.
    QTest::newRow("LC_MESSAGES over LANG")
        << Environment{{u"LANG"_s, u"en_US.UTF-8"_s}, {u"LC_MESSAGES"_s, u"de_CH.UTF-8"_s}}
        << german;
    // LC_ALL wins even when it names no language: C.UTF-8 gives English although LC_MESSAGES is
    // German.
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << Environment{{u"LC_MESSAGES"_s, u"de_DE.UTF-8"_s}, {u"LC_ALL"_s, u"C.UTF-8"_s}}
        << english;
    QTest::newRow("LANGUAGE over LANG")
        << Environment{{u"LANG"_s, u"en_US.UTF-8"_s}, {u"LANGUAGE"_s, u"de:en"_s}} << german;
    // The list is read from the left: fr is passed over, en_GB matches, and neither the later de
    // nor the German LANG counts any more.
    QTest::newRow("LANGUAGE's first German or English entry")
        << Environment{{u"LANG"_s, u"de_DE.UTF-8"_s}, {u"LANGUAGE"_s, u"fr:en_GB:de"_s}} << english;
    // A LANGUAGE list without a usable entry does not fall back to LANG: fr gives English, not the
    // German of de_DE.
    QTest::newRow("LANGUAGE of neither")
        << Environment{{u"LANG"_s, u"de_DE.UTF-8"_s}, {u"LANGUAGE"_s, u"fr"_s}} << english;
    QTest::newRow("LANGUAGE in the C locale is not read")
        << Environment{{u"LC_ALL"_s, u"C"_s}, {u"LANGUAGE"_s, u"de"_s}} << english;
}

void TestControlAnswer::callerLanguageIsTheEnvironments() {
    QFETCH(Environment, environment);
    QFETCH(int, language);

    // The lookup is handed in, so the rows decide alone and the environment of the test's own
    // process has no say. A variable that is not in the map comes back as a null QString.
    const Language caller =
        CallerLanguage([&environment](const char *name) { return environment.value(name); });

    QCOMPARE(int(caller), language);
}

void TestControlAnswer::statusIsTheCallersSentenceOrTheJson_data() {
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("printed");

    // The sentences show date and time as written here, in the offset that the text carries:
    // 23:30:00+01:00 is printed as 23:30:00, whatever zone the test runs in.
    const QString armed = u"{\"action\":\"Reboot\",\"due\":\"2027-01-02T23:30:00+01:00\","
                          u"\"folder\":\"/w\",\"seconds_left\":5400,\"state\":\"armed\"}"_s;
    // While the action runs, due is printed as the time it started and the zero seconds are left
    // out. The offset of -05:30 again leaves 21:00:05 as it is.
    const QString running = u"{\"action\":\"Render\",\"due\":\"2027-01-02T21:00:05-05:30\","
                            u"\"folder\":\"/w\",\"seconds_left\":0,\"state\":\"running\"}"_s;
    const QString none = u"{\"action\":null,\"due\":null,\"folder\":\"/w\",\"seconds_left\":null,"
                         u"\"state\":\"none\"}"_s;
    const int english = int(Language::English);
    const int german = int(Language::German);
    QTest::newRow("armed, English")
        << false << armed << ExitStatus::Done << english
        << u"Reboot will run in 5400 seconds (on 2027-01-02 at 23:30:00)."_s;
    QTest::newRow("armed, German")
        << false << armed << ExitStatus::Done << german
        << u"Reboot wird in 5400 Sekunden ausgeführt (am 2027-01-02 um 23:30:00)."_s;
    QTest::newRow("running") << false << running << ExitStatus::Done << english
                             << u"Render is running (started on 2027-01-02 at 21:00:05)."_s;
    QTest::newRow("none, German") << false << none << ExitStatus::NothingArmed << german
                                  << u"Es ist keine Aktion geplant."_s;
    // With json set, the answer must come out unchanged, character for character. The German
    // caller shows that the language does not touch it.
    QTest::newRow("armed as JSON") << true << armed << ExitStatus::Done << german << armed;
    QTest::newRow("none as JSON") << true << none << ExitStatus::NothingArmed << german << none;
}

void TestControlAnswer::statusIsTheCallersSentenceOrTheJson() {
    QFETCH(bool, json);
    QFETCH(QString, answer);
    QFETCH(int, exitStatus);
    QFETCH(int, language);
    QFETCH(QString, printed);
    // Only these two members are set; the others keep their defaults, as --status, with or without
    // --json, needs no more.
    CommandLineOptions options;
    options.control = ControlCommand::Status;
    options.json = json;

    QCOMPARE(ControlAnswerText(options, answer, exitStatus, Language(language)), printed);
}

VANTOREL_TEST_CLASS(TestControlAnswer)

#include "tst_ControlAnswer.moc"
