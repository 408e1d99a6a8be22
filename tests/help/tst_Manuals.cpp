// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Settings.h"
#include "support/TestMain.h"

#include <QFile>
#include <QObject>
#include <QTest>

// The manuals show the settings file a first start writes as it writes it, and name every line
// that closing adds.
class TestManuals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showTheFirstStartsSettingsFile_data();
    void showTheFirstStartsSettingsFile();
    void manPageNamesEverySetting();
};

namespace {

QString SourceText(const QString &relative) {
    // The macro must be a string literal, since the compiler joins it with the slash.
    QFile file(QStringLiteral(VANTOREL_SOURCE_DIR "/") + relative);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file gives an empty text, on which the searches for keys and blocks below
        // fail.
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Both tests go through this list, so a new setting is looked for in the manuals only once its key
// stands here.
const QStringList SettingKeys{"Language", "StartPosition", "HideWhenActive",
                              "LoopTime", "WarningTime",   "KeepAwake"};

} // namespace

void TestManuals::showTheFirstStartsSettingsFile_data() {
    QTest::addColumn<QString>("manual");
    QTest::addColumn<QString>("language");
    QTest::newRow("Help") << "help/Help.md"
                          << "English";
    QTest::newRow("Hilfe") << "help/Hilfe.md"
                           << "Deutsch";
}

void TestManuals::showTheFirstStartsSettingsFile() {
    QFETCH(QString, manual);
    QFETCH(QString, language);
    const QString text = SourceText(manual);
    QVERIFY(!text.isEmpty());

    SettingsValues firstStart;
    firstStart.language = language;
    const QString written = SettingsFileText(firstStart, true, QPoint());
    // The fences are part of the search: the block must hold the whole settings text and nothing
    // else, and that text must end its own last line for the closing fence to match.
    QVERIFY2(text.contains(QStringLiteral("```\n") + written + QStringLiteral("```\n")),
             qPrintable(written));
    for (const QString &key : SettingKeys) {
        QVERIFY2(text.contains(key + QStringLiteral(" = ")), qPrintable(key));
    }
}

void TestManuals::manPageNamesEverySetting() {
    const QString page = SourceText(QStringLiteral("man/vantorel.1"));
    // Takes what follows the FILES heading, then cuts it at the next heading: ".SH FILES\nA\n.SH
    // BUGS\nB" leaves "\nA". Without a FILES heading nothing is left and the first key fails.
    const QString files =
        page.section(QStringLiteral(".SH FILES"), 1).section(QStringLiteral("\n.SH "), 0, 0);
    for (const QString &key : SettingKeys) {
        // The line end after the key keeps a longer name that merely begins with it from counting.
        QVERIFY2(files.contains(QStringLiteral(".B ") + key + u'\n'), qPrintable(key));
    }
}

VANTOREL_TEST_CLASS(TestManuals)

#include "tst_Manuals.moc"
