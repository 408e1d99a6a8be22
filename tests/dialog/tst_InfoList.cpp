// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DialogHarness.h"
#include "support/TestMain.h"

#include <QHelpEvent>
#include <QObject>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

// Tests the numbered list of messages at the level of its widget: lines go in through the
// session's AddInfoLine, and the tests read back their text, geometry, scroll range and tooltip.
// Layout follows an added line only once events are processed, so tests that measure do that
// first.
class InfoListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbersLinesInTheOrderTheyWereAdded();
    void emptyTextGivesOnlyTheNumber();
    void newestLineIsScrolledIntoView();
    void everyLineShowsWhole_data();
    void everyLineShowsWhole();
    void lineThatDoesNotFitShowsAsTooltip_data();
    void lineThatDoesNotFitShowsAsTooltip();
};

void InfoListTest::numbersLinesInTheOrderTheyWereAdded() {
    DialogHarness harness;
    harness.start();
    // Start-up has already written lines. Counting on from them makes the number in each text
    // equal the number the list gives it. The check of row 9 below needs at most nine start-up
    // lines.
    const int before = harness.child<QListWidget>("infoList")->count();
    for (int line = before + 1; line <= 105; ++line) {
        harness.session->AddInfoLine(QStringLiteral("line %1").arg(line));
    }
    const QStringList lines = harness.infoLines();
    QCOMPARE(lines.size(), 105);
    // Only the prefix is compared, since this row may still be one of the start-up lines.
    QCOMPARE(lines[8].left(4), "09: ");
    QCOMPARE(lines[9], "10: line 10");
    QCOMPARE(lines[98], "99: line 99");
    // Numbers have at least two digits and simply grow to three from 100 on.
    QCOMPARE(lines[99], "100: line 100");
    QCOMPARE(lines[104], "105: line 105");
}

void InfoListTest::emptyTextGivesOnlyTheNumber() {
    DialogHarness harness;
    harness.start();
    const qsizetype number = harness.infoLines().size() + 1;
    harness.session->AddInfoLine(QString());
    // Width 2, base 10 and a zero as fill: a fourth line would be expected as "04: ".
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
    // The widest line comes last, so one list shows both scrolling down and the sideways range.
    harness.session->AddInfoLine(QString(400, QLatin1Char('x')));
    // Gives the list the chance to lay out and scroll before its geometry is read.
    QCoreApplication::processEvents();
    const QRect newest = list->visualItemRect(list->item(list->count() - 1));
    // Intersecting is enough: the row is wider than the viewport and can never lie wholly inside
    // it.
    QVERIFY(list->viewport()->rect().intersects(newest));
    QVERIFY(list->verticalScrollBar()->value() > 0);
    // A line wider than the list can be scrolled sideways.
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
}

namespace {

const QString LongEnglishLine = QStringLiteral(
    "The attempt to open the Help.pdf file was not successful. Please navigate with your file "
    "browser to the /home/user/Vantorel/_Help/Help.pdf file and open it with your default PDF "
    "application.");
const QString LongGermanLine = QStringLiteral(
    "Eingabefehler im Feld: Sekunde. Die eingegebene Zeichenkette war: 1234567890ÄÖÜäöüß "
    "1234567890ÄÖÜäöüß 1234567890. Bitte geben Sie die Zahl erneut ein.");
const QString OtherScriptsLine =
    QStringLiteral("Selected user action: Ρυθμίσεις ύπνου 休眠 сон — 😴 in 0 - 0 - 0;  0 : 49 : 57 "
                   "Years - Months - Days; Hours : Minutes : Seconds");
// Holds a tag and an entity that must appear literally; taken as rich text, the tags would vanish
// and the text would no longer match the row.
const QString MarkupLine =
    QStringLiteral("Selected user action: <b>Backup &amp; sleep</b> # at 2027-02-28 10:00:00, in "
                   "0 - 0 - 0;  0 : 49 : 57  Years - Months - Days; Hours : Minutes : Seconds");
const QString ShortLine = QStringLiteral("The 'Start' button was pressed.");

// Room the item views leave on either side of a line's text.
int TextMargins(const QListWidget *list) {
    // Qt's common style pads item text by the focus frame margin plus one pixel on both sides: a
    // margin of 2 gives 2 * (2 + 1) = 6 pixels.
    return 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
}

// A row can hold several text lines, so each is measured by itself and the largest advance is
// returned, in pixels without margins. An empty line gives 0.
int WidestTextLine(const QListWidget *list, const QString &line) {
    int widest = 0;
    for (const QString &textLine : line.split(QLatin1Char('\n'))) {
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(textLine));
    }
    return widest;
}

// The text of a tooltip, whether it came as plain text or as rich text.
QString PlainTextOf(const QString &toolTip) {
    QTextDocument document;
    document.setHtml(toolTip);
    // A tooltip is drawn as rich text when Qt takes its string for markup, so the same test
    // decides here. Properly escaped markup then turns back into the original characters, while
    // unescaped tags would be lost and the comparison would fail.
    return Qt::mightBeRichText(toolTip) ? document.toPlainText() : toolTip;
}

void AddLines(DialogHarness &harness, const QStringList &texts) {
    for (const QString &text : texts) {
        harness.session->AddInfoLine(text);
    }
    QCoreApplication::processEvents();
}

} // namespace

void InfoListTest::everyLineShowsWhole_data() {
    QTest::addColumn<QStringList>("texts");
    // No added texts: the start-up lines alone must fit.
    QTest::newRow("first start, settings message in two languages") << QStringList();
    QTest::newRow("long line followed by short ones")
        << QStringList{LongEnglishLine, ShortLine, QStringLiteral("x")};
    QTest::newRow("long German field error") << QStringList{LongGermanLine, ShortLine};
    QTest::newRow("other scripts") << QStringList{OtherScriptsLine, ShortLine};
}

// Each row is as tall as its text lines and as wide as its widest one, and the list scrolls
// sideways to the end of the widest line, whichever line comes last.
void InfoListTest::everyLineShowsWhole() {
    QFETCH(QStringList, texts);
    DialogHarness harness;
    harness.start();
    AddLines(harness, texts);
    auto *list = harness.child<QListWidget>("infoList");
    // Makes sure that the run includes a row of more than one text line; otherwise the height
    // check would prove little.
    QVERIFY(harness.infoLines().first().contains(QLatin1Char('\n')));

    int widest = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QString line = list->item(row)->text();
        const QRect rect = list->visualItemRect(list->item(row));
        // Two text lines have one newline between them, hence the plus one.
        const int textLines = int(line.count(QLatin1Char('\n'))) + 1;
        QVERIFY2(rect.height() >= textLines * list->fontMetrics().height(), qPrintable(line));
        const int width = WidestTextLine(list, line) + TextMargins(list);
        QVERIFY2(rect.width() >= width, qPrintable(line));
        widest = std::max(widest, width);
    }
    // Scrolled fully to the right, the view ends at maximum plus viewport width: a maximum of 250
    // and a viewport of 400 reach pixel 650.
    QVERIFY(list->horizontalScrollBar()->maximum() + list->viewport()->width() >= widest);
}

void InfoListTest::lineThatDoesNotFitShowsAsTooltip_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("hoveredRow"); // counted from the end when negative
    QTest::addColumn<bool>("showsTooltip");
    QTest::newRow("first start, settings message in two languages") << QStringList() << 0 << true;
    // With three added lines, -3 is the first of them, the long one, however many lines start-up
    // wrote before.
    QTest::newRow("long line followed by short ones")
        << QStringList{LongEnglishLine, ShortLine, ShortLine} << -3 << true;
    QTest::newRow("long German field error")
        << QStringList{LongGermanLine, ShortLine} << -2 << true;
    QTest::newRow("text that looks like markup")
        << QStringList{MarkupLine, ShortLine} << -2 << true;
    QTest::newRow("short line") << QStringList{ShortLine} << -1 << false;
}

void InfoListTest::lineThatDoesNotFitShowsAsTooltip() {
    QFETCH(QStringList, texts);
    QFETCH(int, hoveredRow);
    QFETCH(bool, showsTooltip);
    DialogHarness harness;
    harness.start();
    AddLines(harness, texts);
    auto *list = harness.child<QListWidget>("infoList");
    // Turns a negative row into an index: 5 rows and -2 give row 3, the last but one.
    QListWidgetItem *hovered = list->item(hoveredRow < 0 ? list->count() + hoveredRow : hoveredRow);
    // The row must be in view, or the position computed from its rectangle would lie outside the
    // viewport.
    list->scrollToItem(hovered);
    QCoreApplication::processEvents();

    const QPoint position = list->visualItemRect(hovered).topLeft() + QPoint(4, 4);
    // A help event sent by hand replaces the hover delay. It is delivered before sendEvent
    // returns, so the tooltip can be read straight away.
    QHelpEvent help(QEvent::ToolTip, position, list->viewport()->mapToGlobal(position));
    QCoreApplication::sendEvent(list->viewport(), &help);
    // No visible tooltip counts as empty text, which fails the comparison where one is expected.
    const QString shown = QToolTip::isVisible() ? PlainTextOf(QToolTip::text()) : QString();
    if (showsTooltip) {
        QCOMPARE(shown, hovered->text());
    } else {
        // A tooltip of an earlier case may still be fading out.
        QVERIFY(shown != hovered->text());
    }
}

VANTOREL_TEST_CLASS(InfoListTest)

#include "tst_InfoList.moc"
