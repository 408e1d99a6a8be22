// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpLayout.h"
#include "support/TestMain.h"

#include <QFont>
#include <QObject>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

// Lays out small Markdown texts with LayOutManual and inspects the resulting QTextDocument, never
// a rendered page. One test takes the first table from the document's frames and checks its
// heading cells block by block and fragment by fragment. The other asks TitleOf for the title of a
// document with several headings. Each test builds its own document, so they share no state and
// can run in any order.
class TestHelpLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerRowIsBoldAndLevel_data();
    void headerRowIsBoldAndLevel();
    void titleIsTheFirstTopHeading();
};

void TestHelpLayout::headerRowIsBoldAndLevel_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("after a paragraph") << "Some text.\n\n";
    // No blank line parts the closing fence from the table here, so the header row must come out
    // the same without a paragraph before it.
    QTest::newRow("right after a code block") << "```\nvantorel --status\n```\n";
}

// Each heading cell holds only its text, bold, at the same height as its neighbour's.
void TestHelpLayout::headerRowIsBoldAndLevel() {
    QFETCH(QString, before);
    QTextDocument document;
    LayOutManual(document, before + "| Option | What it does |\n|---|---|\n| `--at` | sets |\n");

    QTextTable *table = nullptr;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        // The cast gives null for a frame that is no table, and once a table is found later frames
        // no longer replace it.
        table = table ? table : qobject_cast<QTextTable *>(frame);
    }
    QVERIFY(table);
    QCOMPARE(table->format().headerRowCount(), 1);
    const QStringList headings{"Option", "What it does"};
    for (int column = 0; column < 2; ++column) {
        const QTextTableCell cell = table->cellAt(0, column);
        const QTextBlock block = cell.firstCursorPosition().block();
        QCOMPARE(block.text(), headings[column]);
        // First and last position in the same block means that the cell holds one paragraph, with
        // no empty one before or after the heading.
        QCOMPARE(block, cell.lastCursorPosition().block());
        QCOMPARE(block.blockFormat().topMargin(), 0.0);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QCOMPARE(fragment.fragment().charFormat().fontWeight(), int(QFont::Bold));
        }
    }
}

void TestHelpLayout::titleIsTheFirstTopHeading() {
    QTextDocument document;
    // The title must win over the plain text before it, the lower heading after it and the second
    // top heading.
    LayOutManual(document, "Intro.\n\n# Vantorel – User Manual\n\n## Starting\n\n# Later\n");
    QCOMPARE(TitleOf(document), QString::fromUtf8("Vantorel – User Manual"));
}

VANTOREL_TEST_CLASS(TestHelpLayout)

#include "tst_HelpLayout.moc"
