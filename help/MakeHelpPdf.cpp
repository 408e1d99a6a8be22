// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: turns one Markdown manual into an A4 PDF document.
//   MakeHelpPdf <manual.md> <manual.pdf>

#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal BodyPointSize = 10;
constexpr qreal CodePointSize = 9;

void ReportError(const QString &text) {
    std::fprintf(stderr, "MakeHelpPdf: %s\n", qPrintable(text));
}

std::optional<QString> ReadUtf8File(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportError(u"cannot read %1: %2"_s.arg(path, file.errorString()));
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    if (decoder.hasError()) {
        ReportError(u"%1 is not valid UTF-8"_s.arg(path));
        return std::nullopt;
    }
    return text;
}

// The first top-level heading names the document in the viewer's title bar.
QString TitleOf(const QTextDocument &document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1) {
            return block.text();
        }
    }
    return {};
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
            table->setFormat(format);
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

bool WritePdf(QTextDocument &document, const QString &path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ReportError(u"cannot write %1: %2"_s.arg(path, file.errorString()));
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        writer.setTitle(TitleOf(document));
        writer.setCreator(u"Vantorel"_s);
        // Not paginated beforehand, so printing adds its own 2 cm margin and page numbers.
        document.print(&writer);
    }
    if (!file.commit()) {
        ReportError(u"cannot write %1: %2"_s.arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        ReportError(u"usage: MakeHelpPdf <manual.md> <manual.pdf>"_s);
        return 2;
    }

    const std::optional<QString> markdown = ReadUtf8File(arguments.at(1));
    if (!markdown) {
        return 1;
    }

    QTextDocument document;
    QFont bodyFont(u"DejaVu Sans"_s);
    bodyFont.setPointSizeF(BodyPointSize);
    bodyFont.setStyleHint(QFont::SansSerif);
    document.setDefaultFont(bodyFont);
    document.setMarkdown(*markdown);
    RuleTables(document);
    SpaceBlocks(document);

    return WritePdf(document, arguments.at(2)) ? 0 : 1;
}
