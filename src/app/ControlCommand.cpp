/*
 * Looks for a program holding the chosen folder's lock, hands it the arguments and turns its
 * answer into one line of output and an exit status. Failures to find a program or to get an
 * answer in time go through NoAnswer, so they share one prefix, stream and status.
 */
#include "app/ControlCommand.h"

#include "app/CommandLine.h"
#include "app/ExitStatus.h"
#include "app/RuntimeFolder.h"
#include "app/SingleInstance.h"
#include "app/WorkingFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace {

void Say(std::FILE *stream, const QString &line) {
    // The newline is joined on because fputs adds none; the converted bytes live until the call
    // ends.
    std::fputs(qPrintable(line + u'\n'), stream);
}

int NoAnswer(const QString &why) {
    Say(stderr, QStringLiteral("vantorel: ") + why);
    return ExitStatus::NoAnswer;
}

} // namespace

int RunControlCommand(const CommandLineOptions &options, const QStringList &arguments) {
    // Taken before the lookups below, so the time they use counts as passed since the request was
    // made.
    const qint64 issuedAt = QDateTime::currentMSecsSinceEpoch();
    const QString chosen = ChosenFolder(options);
    const QString folder = chosen.isEmpty() ? QString() : QFileInfo(chosen).absoluteFilePath();
    const QString shownFolder = QDir::toNativeSeparators(folder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return NoAnswer(QStringLiteral("no Vantorel runs in %1.").arg(shownFolder));
    }
    // The runtime folder holds the lock only of a program whose folder cannot take one; looking
    // for it first would make Qt complain on the error output where the environment names none.
    auto instance = std::make_unique<SingleInstance>(folder, QString());
    if (!instance->findsRunningProgram()) {
        // This instance replaces the first and looks at the folder's own lock again before the
        // runtime one.
        instance = std::make_unique<SingleInstance>(folder, ExistingPrivateRuntimeFolder());
    }
    if (!instance->findsRunningProgram()) {
        return NoAnswer(QStringLiteral("no Vantorel runs in %1.").arg(shownFolder));
    }
    const LaterStartRequest::Answer answer = instance->handToFirst(arguments, issuedAt);
    // Status 0 or 4 prints the program's text on standard output; 3, for example, prints it on the
    // error output and is returned unchanged.
    switch (answer.exitStatus) {
    case ExitStatus::Done:
    case ExitStatus::NothingArmed:
        Say(stdout, answer.text);
        return answer.exitStatus;
    case ExitStatus::NoAnswer:
        return NoAnswer(QStringLiteral("the Vantorel that runs in %1 did not answer in time.")
                            .arg(shownFolder));
    default:
        Say(stderr, QStringLiteral("vantorel: ") + answer.text);
        return answer.exitStatus;
    }
}
