// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/ExportHousekeeping.h"

#include "datetime/NumberText.h"
#include "files/SaveLeftovers.h"
#include "files/TextFile.h"
#include "texts/TextTables.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <unistd.h>

namespace {

struct NameDate {
    int year;
    int month;
    int day;
};

bool IsAsciiDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The date that starts the name in the form yyyy-mm-dd, all digits, followed by "_", or
// nothing when the name has no such start. Month and day are checked alone (day 31 is
// accepted in every month).
std::optional<NameDate> DateAtStart(QStringView name) {
    constexpr qsizetype DatePartLength = 10;
    if (name.size() <= DatePartLength || name[DatePartLength] != u'_' || name[4] != u'-' ||
        name[7] != u'-') {
        return std::nullopt;
    }
    const QStringView year = name.first(4);
    const QStringView month = name.sliced(5, 2);
    const QStringView day = name.sliced(8, 2);
    // Anything else there is no date of the program's: a user's "todo-12-31_list.txt" stays.
    if (!IsAsciiDigits(year) || !IsAsciiDigits(month) || !IsAsciiDigits(day)) {
        return std::nullopt;
    }
    const NameDate date{IntegerValue(year), IntegerValue(month), IntegerValue(day)};
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) {
        return std::nullopt;
    }
    return date;
}

} // namespace

bool IsOutdatedExportName(const QString &name, const QDate &today) {
    // A dated file of the user's own, a draft or an invoice, is never the program's to delete.
    if (!IsExportFileName(name)) {
        return false;
    }
    const std::optional<NameDate> date = DateAtStart(name);
    if (!date) {
        return false;
    }
    // The calendar has no year 0; it lies before every date the clock can show.
    if (date->year == 0) {
        return true;
    }
    // The 31st of February is the 3rd of March (the 2nd in a leap year).
    const QDate fileDate = QDate(date->year, date->month, 1).addDays(date->day - 1);
    return fileDate.daysTo(today) > ExportKeepDays;
}

int RemoveFileReportingErrno(const QString &path) {
#ifdef Q_OS_WIN
    // A wide path reaches names outside the ANSI code page.
    return ::_wunlink(path.toStdWString().c_str()) == 0 ? 0 : errno;
#else
    return ::unlink(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
#endif
}

ExportRemoval RemoveOutdatedExports(const QString &exportFolder, const QDate &today,
                                    const FileRemover &remove) {
    // A link in the folder's place leads into someone's other folder, whose files are not the
    // program's to delete.
    if (QFileInfo(exportFolder.chopped(1)).isSymLink()) {
        return {};
    }
    QStringList names;
    ListFolderFiles(exportFolder, QStringLiteral(".txt"), names);
    ExportRemoval removal;
    for (const QString &name : std::as_const(names)) {
        if (!IsOutdatedExportName(name, today)) {
            continue;
        }
        const int error = remove(exportFolder + name);
        if (error == 0) {
            ++removal.removed;
        } else {
            removal.failures.append({Msg::CouldNotDelete, {name}, error});
        }
    }
    return removal;
}
