#include "tst_InfoList.h"

#include "support/DialogHarness.h"

#include <QScrollBar>

void InfoListTest::numbersLinesInTheOrderTheyWereAdded() {
    DialogHarness harness;
    harness.start();
    const int before = harness.child<QListWidget>("infoList")->count();
    for (int line = before + 1; line <= 105; ++line) {
        harness.session->AddInfoLine(QStringLiteral("line %1").arg(line));
    }
    const QStringList lines = harness.infoLines();
    QCOMPARE(lines.size(), 105);
    QCOMPARE(lines[8].left(4), "09: ");
    QCOMPARE(lines[9], "10: line 10");
    QCOMPARE(lines[98], "99: line 99");
    QCOMPARE(lines[99], "100: line 100");
    QCOMPARE(lines[104], "105: line 105");
}

void InfoListTest::emptyTextGivesOnlyTheNumber() {
    DialogHarness harness;
    harness.start();
    const qsizetype number = harness.infoLines().size() + 1;
    harness.session->AddInfoLine(QString());
    QCOMPARE(harness.infoLines().last(),
             QStringLiteral("%1: ").arg(number, 2, 10, QLatin1Char('0')));
}

void InfoListTest::newestLineIsScrolledIntoView() {
    DialogHarness harness;
    harness.start();
    auto *list = harness.child<QListWidget>("infoList");
    for (int line = 0; line < 50; ++line) {
        harness.session->AddInfoLine(QStringLiteral("line"));
    }
    harness.session->AddInfoLine(QString(400, QLatin1Char('x')));
    QCoreApplication::processEvents();
    const QRect newest = list->visualItemRect(list->item(list->count() - 1));
    QVERIFY(list->viewport()->rect().intersects(newest));
    QVERIFY(list->verticalScrollBar()->value() > 0);
    // A line wider than the list can be scrolled sideways.
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
}
