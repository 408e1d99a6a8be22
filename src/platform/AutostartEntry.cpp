// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AutostartEntry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

namespace {

using namespace Qt::Literals::StringLiterals;

// Entries of several folders stand side by side.
QString EntryName(const QString &folder) {
    // The cleaned path is hashed, so "/a/b/" and "/a/b" share one entry. Sixteen hex digits keep
    // the first 8 bytes of the digest. Writing, removing and querying each compute this name anew,
    // so a change to it would lose track of entries already written.
    return u"vantorel-"_s +
           QString::fromLatin1(QCryptographicHash::hash(QDir::cleanPath(folder).toUtf8(),
                                                        QCryptographicHash::Sha256)
                                   .toHex()
                                   .left(16));
}

bool HoldsControlCharacter(const QString &text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

#ifdef Q_OS_WIN
constexpr auto RunKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

QString WindowsCommandLine(const QString &program, const QString &folder) {
    // A folder ending in a backslash would escape its closing quote.
    QString native = QDir::toNativeSeparators(folder);
    // "D:\Plans\" becomes "D:\Plans", but the length check leaves the three characters of "C:\"
    // whole, since "C:" alone means the drive's current folder.
    while (native.endsWith(u'\\') && native.size() > 3) {
        native.chop(1);
    }
    // Only a root still ends in a backslash here: "C:\" becomes "C:\.", the same folder with a
    // harmless end.
    if (native.endsWith(u'\\')) {
        native += u'.';
    }
    return u"\""_s + QDir::toNativeSeparators(program) + u"\" --folder \""_s + native + u'"';
}
#endif

} // namespace

QString DesktopExecArgument(const QString &argument) {
    // Field codes begin with a percent sign: a literal one is doubled, quoted or not.
    QString quoted = argument;
    quoted.replace(u'%', u"%%"_s);
    constexpr QStringView Reserved = u" \t\n\"'\\><~|&;$*?#()`";
    // The tests read the argument as given, not the copy with doubled percent signs. An empty
    // argument needs its quotes, or it would vanish from the line.
    if (std::any_of(argument.begin(), argument.end(),
                    [&Reserved](QChar c) { return Reserved.contains(c); }) ||
        argument.isEmpty() || argument.contains(u'=')) {
        QString inner;
        for (const QChar c : std::as_const(quoted)) {
            // Inside double quotes, only these four characters take a backslash; the other
            // reserved ones are covered by the quotes.
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
                inner += u'\\';
            }
            inner += c;
        }
        quoted = u'"' + inner + u'"';
    }
    // The value of a key is a string, whose own escape doubles each backslash.
    quoted.replace(u'\\', u"\\\\"_s);
    return quoted;
}

QString AutostartEntryText(const QString &program, const QString &folder) {
    // A line break in a name would end the Exec line and begin another key.
    if (HoldsControlCharacter(program) || HoldsControlCharacter(folder)) {
        return {};
    }
    return u"[Desktop Entry]\n"
           u"Type=Application\n"
           u"Name=Vantorel\n"
           u"Comment=Arms the schedule that Vantorel keeps in its folder\n"
           u"Exec="_s +
           DesktopExecArgument(program) + u" --folder "_s + DesktopExecArgument(folder) +
           u"\n"
           u"Icon=org.vantorel.Vantorel\n"
           u"Terminal=false\n"
           u"NoDisplay=true\n"
           u"X-GNOME-Autostart-enabled=true\n"_s;
}

QString AutostartEntryPath(const QString &folder) {
#ifdef Q_OS_WIN
    return EntryName(folder);
#else
    // Qt follows XDG_CONFIG_HOME, and takes ~/.config without it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/autostart/"_s + EntryName(folder) + u".desktop"_s;
#endif
}

int SetAutostart(const QString &program, const QString &folder, bool on) {
#ifdef Q_OS_WIN
    QSettings run(QString::fromLatin1(RunKey), QSettings::NativeFormat);
    if (on) {
        run.setValue(AutostartEntryPath(folder), WindowsCommandLine(program, folder));
    } else {
        run.remove(AutostartEntryPath(folder));
    }
    // Writes the change out now, so that the status below covers it.
    run.sync();
    return run.status() == QSettings::NoError ? 0 : EACCES;
#else
    const QString path = AutostartEntryPath(folder);
    if (!on) {
        // An entry that is already absent counts as removed.
        return !QFileInfo::exists(path) || QFile::remove(path) ? 0 : EACCES;
    }
    const QString text = AutostartEntryText(program, folder);
    // Checked before anything on disk is touched.
    if (text.isEmpty()) {
        return EINVAL;
    }
    if (!QDir().mkpath(QFileInfo(path).path())) {
        return EACCES;
    }
    // The text goes to a temporary file that replaces the entry only on commit, so a failed write
    // leaves the earlier entry intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        return EACCES;
    }
    return 0;
#endif
}

bool AutostartIsOn(const QString &folder) {
#ifdef Q_OS_WIN
    return QSettings(QString::fromLatin1(RunKey), QSettings::NativeFormat)
        .contains(AutostartEntryPath(folder));
#else
    // Only presence counts: the entry's content, such as the program it starts, is not compared.
    return QFileInfo::exists(AutostartEntryPath(folder));
#endif
}
