#include "files/ExportHousekeeping.h"

#include "datetime/NumberText.h"
#include "files/FileContext.h"
#include "files/TextFile.h"
#include "ui/TextTables.h"

#include <QFile>

#include <cerrno>
#include <optional>
#include <unistd.h>

namespace {

struct NameDate {
    int year;
    int month;
    int day;
};

// The date before the first "_" of the name in the form yyyy-mm-dd, or nothing when the name
// has no such start. Month and day are checked alone (day 31 is accepted in every month);
// the year is any integer.
std::optional<NameDate> DateAtStart(QStringView name) {
    constexpr qsizetype DatePartLength = 10;
    const qsizetype underscore = name.indexOf(u'_');
    if (underscore != DatePartLength) {
        return std::nullopt;
    }
    const QStringView datePart = name.first(underscore);
    const QStringView monthDay = datePart.last(5);
    if (datePart.indexOf(u'-') != 4 || monthDay.indexOf(u'-') != 2) {
        return std::nullopt;
    }
    const NameDate date{IntegerValue(datePart.first(4)), IntegerValue(monthDay.first(2)),
                        IntegerValue(monthDay.last(2))};
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) {
        return std::nullopt;
    }
    return date;
}

} // namespace

bool IsOutdatedExportName(const QString &name, const QDate &today) {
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
    return ::unlink(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}

int RemoveOutdatedExports(const QString &exportFolder, const QDate &today, FileContext &context,
                          const FileRemover &remove) {
    QStringList names;
    ListFolderFiles(exportFolder, QStringLiteral(".txt"), names);
    int deleted = 0;
    for (const QString &name : std::as_const(names)) {
        if (!IsOutdatedExportName(name, today)) {
            continue;
        }
        const int error = remove(exportFolder + name);
        if (error == 0) {
            ++deleted;
        } else {
            context.addInfoLine(context.texts.message(Msg::CouldNotDelete) + name +
                                QStringLiteral(". ") + context.texts.message(Msg::ErrorCodeWas) +
                                NumberText(error, 0) + u'.');
        }
    }
    return deleted;
}
