// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The program's own files are a few lines long; the limit keeps a stray huge file from
// exhausting the memory while its lines are split.
inline constexpr qint64 MaxTextFileBytes = qint64{64} * 1024 * 1024;

// Appends the lines of the file to the list and returns their count, or minus the C
// library's error number when the file cannot be read; the list is then unchanged.
// A byte-order mark chooses UTF-8 (EF BB BF) or UTF-16 little-endian (FF FE); a big-endian
// one (FE FF) gives -EINVAL. Without one the bytes are UTF-8 when they are valid UTF-8,
// else one byte per character (Latin-1). CR LF and LF end lines, a lone CR stays in its
// line, and Ctrl+Z ends the text. A folder gives -EISDIR (-EACCES on Windows, which refuses
// to open it), any other non-regular file -EINVAL, a link -ELOOP (it is not followed, except on
// Windows), and a file above MaxTextFileBytes -EFBIG.
int ReadTextLines(const QString &path, QStringList &lines);

// Reads the file's text as ReadTextLines does, up to a Ctrl+Z, without splitting it into
// lines. Returns 0, or minus the error number as ReadTextLines does; the text is then unchanged.
int ReadText(const QString &path, QString &text);

// The lines of a text that ReadText gave, split as ReadTextLines splits them: views into
// the text, so the text must outlive them.
QList<QStringView> SplitTextLines(QStringView text);

// Replaces the whole file with the text as UTF-8 with LF line ends and no byte-order mark;
// on Windows with CR LF line ends and a byte-order mark. The file is swapped in whole, so a
// failure leaves the old file as it was; a link in its place is replaced, never followed (on
// Windows the system's saving decides). Returns 0, or the error number of the failure.
int WriteTextFile(const QString &path, const QString &content);

// Writes the text as WriteTextFile does into a new file, whole or not at all, and never in
// place of or through anything that is there already, a link included: EEXIST when the name
// is taken. Returns 0, or the error number of the failure.
int WriteNewTextFile(const QString &path, const QString &content);

// Fills names (emptied first) with the plain files of the folder whose names are longer
// than four characters and end in the suffix exactly, or with all of them when the suffix
// ends in ".*". The folder path ends in "/". A missing folder lists nothing. Returns the
// count.
int ListFolderFiles(const QString &folder, const QString &suffix, QStringList &names);
