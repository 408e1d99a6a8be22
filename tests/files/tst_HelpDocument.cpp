// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Paths.h"
#include "support/TestMain.h"

#include <QObject>
#include <QSet>
#include <QTest>

// Checks where the installed help is looked for and which help document is opened. The first
// function under test derives a folder from that of the executable, the second chooses between the
// user's own copy and the installed one. Both work on plain path strings, so the tests create no
// files and run the same on a machine without an installation.
class TestHelpDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void installedFolderLiesBesideTheExecutable_data();
    void installedFolderLiesBesideTheExecutable();
    void ownCopyFirstThenTheInstalledOne_data();
    void ownCopyFirstThenTheInstalledOne();
};

using namespace Qt::Literals::StringLiterals;

void TestHelpDocument::installedFolderLiesBesideTheExecutable_data() {
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<QString>("helpFolder");

#ifdef Q_OS_WIN
    QTest::newRow("installed") << u"C:/Program Files/Vantorel"_s
                               << u"C:/Program Files/Vantorel/_Help"_s;
    QTest::newRow("trailing slash") << u"D:/Vantorel/"_s << u"D:/Vantorel/_Help"_s;
#else
    // The last part of the path, "bin", gives way to "share/vantorel/help", so "/opt/vantorel/bin"
    // leads to "/opt/vantorel/share/vantorel/help". A trailing slash must not change which part is
    // replaced.
    QTest::newRow("system") << u"/usr/bin"_s << u"/usr/share/vantorel/help"_s;
    QTest::newRow("own prefix") << u"/opt/vantorel/bin"_s << u"/opt/vantorel/share/vantorel/help"_s;
    QTest::newRow("trailing slash") << u"/usr/local/bin/"_s << u"/usr/local/share/vantorel/help"_s;
#endif
}

void TestHelpDocument::installedFolderLiesBesideTheExecutable() {
    QFETCH(QString, executableFolder);
    QFETCH(QString, helpFolder);

    QCOMPARE(InstalledHelpFolder(executableFolder), helpFolder);
}

void TestHelpDocument::ownCopyFirstThenTheInstalledOne_data() {
    QTest::addColumn<QString>("ownCopy");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("chosen");

    const QString english = u"/home/u/work/_Help/Help.pdf"_s;
    const QString german = u"/home/u/work/_Help/Hilfe.pdf"_s;
    const QString installedEnglish = u"/usr/share/vantorel/help/Help.pdf"_s;
    const QString installedGerman = u"/usr/share/vantorel/help/Hilfe.pdf"_s;
    QTest::newRow("both: the own copy")
        << english << QStringList{english, installedEnglish} << english;
    QTest::newRow("only the own copy") << english << QStringList{english} << english;
    QTest::newRow("only the installed copy")
        << english << QStringList{installedEnglish} << installedEnglish;
    // The file name of the own copy decides: Hilfe.pdf is wanted, so the installed Hilfe.pdf is
    // chosen although Help.pdf exists too.
    QTest::newRow("the installed copy in the same language")
        << german << QStringList{installedEnglish, installedGerman} << installedGerman;
    // A document in the other language is no substitute. The path of the own copy comes back even
    // though no such file exists, as in the row below.
    QTest::newRow("only the other language installed")
        << german << QStringList{installedEnglish} << german;
    QTest::newRow("neither: the own copy, to be named") << english << QStringList() << english;
}

void TestHelpDocument::ownCopyFirstThenTheInstalledOne() {
    QFETCH(QString, ownCopy);
    QFETCH(QStringList, existing);
    QFETCH(QString, chosen);

    const QSet<QString> files(existing.begin(), existing.end());
    // The check for existence is passed in as a function, here a lookup in the row's set, which
    // takes the place of the file system.
    QCOMPARE(ChooseHelpDocument(ownCopy, u"/usr/share/vantorel/help"_s,
                                [&files](const QString &path) { return files.contains(path); }),
             chosen);
}

VANTOREL_TEST_CLASS(TestHelpDocument)

#include "tst_HelpDocument.moc"
