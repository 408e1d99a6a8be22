// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/ExecutedActionsRecord.h"
#include "files/ExportWriter.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

class TestExportWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyVariantTakenWritesNothing();
    void failedExportIsNotTakenForOwn();
    void secondsOfTheirOwnGetFilesOfTheirOwn();
};

namespace {

const QString Second = QStringLiteral("2023-09-27 09:10:03");

} // namespace

// Someone else's files hold every variant of the name: none of them is written over.
void TestExportWriter::everyVariantTakenWritesNothing() {
    QTemporaryDir folder;
    const QString exports = folder.path() + u'/';
    for (int variant = 1; variant <= ExportWriter::MaxVariants; ++variant) {
        QFile taken(exports + ExportFileName(Second, variant));
        QVERIFY(taken.open(QIODevice::WriteOnly));
    }
    const QStringList before = FolderContent(folder.path());

    ExportWriter writer(exports);
    const ExportWriter::Written written = writer.write(Second, QStringLiteral("record\n"));

    QCOMPARE(written.error, EEXIST);
    QCOMPARE(FolderContent(folder.path()), before);
}

// A write that failed leaves no file of this run behind: the next export of that second takes
// a free name of its own, and never the name of what was there before.
void TestExportWriter::failedExportIsNotTakenForOwn() {
    QTemporaryDir folder;
    const QString exports = folder.path() + QStringLiteral("/missing/");
    ExportWriter writer(exports);
    QVERIFY(writer.write(Second, QStringLiteral("first\n")).error != 0);

    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("missing")));
    QFile someones(exports + ExportFileName(Second));
    QVERIFY(someones.open(QIODevice::WriteOnly));
    someones.write("someone's");
    someones.close();
    const ExportWriter::Written written = writer.write(Second, QStringLiteral("second\n"));

    QCOMPARE(written.error, 0);
    QCOMPARE(written.path, exports + ExportFileName(Second, 2));
    QCOMPARE(ReadWholeFile(someones.fileName()), QByteArray("someone's"));
}

void TestExportWriter::secondsOfTheirOwnGetFilesOfTheirOwn() {
    QTemporaryDir folder;
    const QString exports = folder.path() + u'/';
    ExportWriter writer(exports);
    const QString later = QStringLiteral("2023-09-27 09:10:04");

    const QString first = writer.write(Second, QStringLiteral("one\n")).path;
    const QString second = writer.write(later, QStringLiteral("one\ntwo\n")).path;
    const QString again = writer.write(Second, QStringLiteral("one\ntwo\nthree\n")).path;

    QCOMPARE(first, exports + ExportFileName(Second));
    QCOMPARE(second, exports + ExportFileName(later));
    QCOMPARE(again, first);
    QCOMPARE(FolderEntries(folder.path()).size(), 2);
}

VANTOREL_TEST_CLASS(TestExportWriter)

#include "tst_ExportWriter.moc"
