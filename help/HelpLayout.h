// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTextDocument>

// The manual's Markdown as its pages show it: the body font, tables with rules and an even
// header row, headings and code blocks with room around them.
void LayOutManual(QTextDocument &document, const QString &markdown);

// The first top-level heading, which names the document in the viewer's title bar.
QString TitleOf(const QTextDocument &document);
