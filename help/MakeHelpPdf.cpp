// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: turns one Markdown manual into an A4 PDF document.
//   MakeHelpPdf <manual.md> <manual.pdf>

#include "HelpLayout.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Reads the manual, lays it out as a QTextDocument and prints that into a PDF. Each helper reports
// its own failure on standard error and returns an empty optional or false, so main only picks the
// exit status: 2 for a wrong argument count, 1 for a failed read or write, 0 when done.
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
    // The decoder replaces bad bytes and goes on, so its error flag means something only after the
    // whole text is decoded.
    if (decoder.hasError()) {
        ReportError(u"%1 is not valid UTF-8"_s.arg(path));
        return std::nullopt;
    }
    return text;
}

bool WritePdf(QTextDocument &document, const QString &path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ReportError(u"cannot write %1: %2"_s.arg(path, file.errorString()));
        return false;
    }
    {
        // The writer holds a pointer to the file, so this scope ends it before commit closes and
        // renames that file.
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        writer.setTitle(TitleOf(document));
        writer.setCreator(u"Vantorel"_s);
        // Not paginated beforehand, so printing adds its own 2 cm margin and page numbers.
        document.print(&writer);
    }
    // Earlier write errors surface here too; until commit succeeds, a PDF already at the path
    // stays as it was.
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
    // The program's own name is the first argument, so two paths make 3.
    if (arguments.size() != 3) {
        ReportError(u"usage: MakeHelpPdf <manual.md> <manual.pdf>"_s);
        return 2;
    }

    const std::optional<QString> markdown = ReadUtf8File(arguments.at(1));
    if (!markdown) {
        return 1;
    }

    QTextDocument document;
    LayOutManual(document, *markdown);

    return WritePdf(document, arguments.at(2)) ? 0 : 1;
}
