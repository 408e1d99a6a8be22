// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AutostartOption.h"

#include "app/CommandLine.h"
#include "app/WorkingFolder.h"
#include "files/FolderSafety.h"
#include "handover/ExitStatus.h"
#include "platform/AutostartEntry.h"

#include <QDir>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

// Adds or removes the desktop's autostart entry for one folder and turns the result into an exit
// status with a line of text. Only switching on asks WorkingFolderRefusal first, so a folder that
// is now refused can still have its entry removed.
AutostartAnswer SetAutostartOf(const CommandLineOptions &options, const QString &program) {
    const QString folder = QDir(ChosenFolder(options)).absolutePath();
    // An option without a value counts as off and leads to removal.
    const bool on = options.autostart.value_or(false);
    // A folder that others can change would start their commands at every login.
    if (on) {
        if (const QString refusal = WorkingFolderRefusal(folder); !refusal.isEmpty()) {
            return {ExitStatus::BadOption, refusal};
        }
    }
    // A non-zero result is taken as an errno value, which strerror turns into the reason at the
    // end of the message.
    if (const int error = SetAutostart(program, folder, on); error != 0) {
        return {ExitStatus::NoAnswer, u"The entry %1 could not be %2: %3."_s.arg(
                                          QDir::toNativeSeparators(AutostartEntryPath(folder)),
                                          on ? u"written"_s : u"removed"_s,
                                          QString::fromLocal8Bit(std::strerror(error)))};
    }
    const QString shown = QDir::toNativeSeparators(folder);
    return {
        ExitStatus::Done,
        on ? u"Vantorel now starts with the desktop in %1, and arms its schedule there (%2)."_s.arg(
                 shown, QDir::toNativeSeparators(AutostartEntryPath(folder)))
           : u"Vantorel no longer starts with the desktop in %1."_s.arg(shown)};
}
