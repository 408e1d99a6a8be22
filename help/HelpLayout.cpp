// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpLayout.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal BodyPointSize = 10;
constexpr qreal CodePointSize = 9;

// Every heading cell bold and level with its neighbours: the importer starts the first cell of a
// table that follows a code block with an empty line, and gives its text the code block's margins
// and not the heading's weight.
void EvenHeaderRow(QTextTable &table) {
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int column = 0; column < table.columns(); ++column) {
        for (QTextCursor first = table.cellAt(0, column).firstCursorPosition();
             first.block().text().isEmpty() &&
             first.block() != table.cellAt(0, column).lastCursorPosition().block();
             first = table.cellAt(0, column).firstCursorPosition()) {
            first.deleteChar();
        }
        const QTextTableCell cell = table.cellAt(0, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(bold);
        QTextBlockFormat level = cursor.blockFormat();
        level.setTopMargin(0);
        level.setBottomMargin(0);
        cursor.mergeBlockFormat(level);
    }
}

// Markdown tables come without visible rules; thin grey ones keep the columns apart.
void RuleTables(QTextDocument &document) {
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorder(1);
            format.setBorderBrush(QColor(0x99, 0x99, 0x99));
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderCollapse(true);
            format.setCellPadding(4);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            // The header comes again at the top of each page the table runs over.
            format.setHeaderRowCount(1);
            table->setFormat(format);
            EvenHeaderRow(*table);
        }
    }
}

bool IsCodeBlock(const QTextBlock &block) {
    return block.isValid() && block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

void SpaceHeading(const QTextBlock &block) {
    QTextBlockFormat format = block.blockFormat();
    format.setTopMargin(format.headingLevel() == 2 ? 14 : 8);
    format.setBottomMargin(4);
    QTextCursor(block).setBlockFormat(format);
}

// Each line of a code block is a block of its own: only the first and the last get
// space outside the shaded area.
void ShadeCodeLine(const QTextBlock &block) {
    QTextBlockFormat format = block.blockFormat();
    format.setBackground(QColor(0xF2, 0xF2, 0xF2));
    format.setLeftMargin(8);
    format.setTopMargin(IsCodeBlock(block.previous()) ? 0 : 6);
    format.setBottomMargin(IsCodeBlock(block.next()) ? 0 : 10);
    QTextCursor cursor(block);
    cursor.setBlockFormat(format);

    // A size smaller keeps the longest example lines within the page.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat smaller;
    smaller.setFontPointSize(CodePointSize);
    cursor.mergeCharFormat(smaller);
}

// The importer leaves headings and code blocks without any space around them, which
// reads cramped on paper.
void SpaceBlocks(QTextDocument &document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 1) {
            SpaceHeading(block);
        } else if (IsCodeBlock(block)) {
            ShadeCodeLine(block);
        }
    }
}

} // namespace

QString TitleOf(const QTextDocument &document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1) {
            return block.text();
        }
    }
    return {};
}

void LayOutManual(QTextDocument &document, const QString &markdown) {
    QFont bodyFont(u"DejaVu Sans"_s);
    bodyFont.setPointSizeF(BodyPointSize);
    bodyFont.setStyleHint(QFont::SansSerif);
    document.setDefaultFont(bodyFont);
    document.setMarkdown(markdown);
    RuleTables(document);
    SpaceBlocks(document);
}
