// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QObject>
#include <QPoint>
#include <QTest>

class TestExports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void takenNameGetsTheNextVariant();
    void ownExportOfTheSameSecondGivesWay();
};

using namespace Qt::Literals::StringLiterals;

namespace {

// The fake clock reads 2023-09-27 09:10:03.
const QString ExportName = u"2023-09-27_09.10.03 ExecutedActions.txt"_s;

} // namespace

// A file that holds the export's name, put there by someone else or left from another run,
// stays as it was; the export takes the next free variant of the name.
void TestExports::takenNameGetsTheNextVariant() {
    SessionHarness harness;
    const QString exports = harness.folder.filePath(u"_Exports/"_s);
    QFile taken(exports + ExportName);
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("someone's");
    taken.close();
    QFile second(exports + u"2023-09-27_09.10.03 ExecutedActions (2).txt"_s);
    QVERIFY(second.open(QIODevice::WriteOnly));
    second.close();

    harness.session->closingSteps(QPoint());

    QCOMPARE(ReadWholeFile(exports + ExportName), QByteArray("someone's"));
    QCOMPARE(ReadWholeFile(second.fileName()), QByteArray());
    const QString written = exports + u"2023-09-27_09.10.03 ExecutedActions (3).txt"_s;
    QVERIFY(WrittenText(ReadWholeFile(written))
                .endsWith(u": Manual termination of the Vantorel application.\n"_s));
}

// The action's export and the closing one in the same second: one file, the fuller record.
void TestExports::ownExportOfTheSameSecondGivesWay() {
    SessionHarness harness;
    harness.armInSeconds(1);
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
    const QStringList afterTheAction = FolderEntries(harness.folder.filePath(u"_Exports"_s));
    QCOMPARE(afterTheAction.size(), 1);

    harness.session->closingSteps(QPoint());

    QCOMPARE(FolderEntries(harness.folder.filePath(u"_Exports"_s)), afterTheAction);
    QVERIFY(
        WrittenText(ReadWholeFile(harness.folder.filePath(u"_Exports/"_s + afterTheAction.first())))
            .endsWith(u": Manual termination of the Vantorel application.\n"_s));
}

VANTOREL_TEST_CLASS(TestExports)

#include "tst_Exports.moc"
