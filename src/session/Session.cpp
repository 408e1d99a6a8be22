// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/NumberText.h"
#include "datetime/TimeText.h"
#include "datetime/ZoneTime.h"
#include "files/ErrorTexts.h"
#include "files/ExportHousekeeping.h"
#include "files/SaveLeftovers.h"
#include "session/ActionWarning.h"
#include "session/CommandRunner.h"
#include "session/FieldInput.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>

namespace {

// What saves of the program's own files left behind when an earlier run was cut short.
void ClearInterruptedSaves(const Paths &paths) {
    // Yields a predicate for one file, holding its bare name by value, so it stays valid after the
    // path is gone. The folder part is dropped because candidates are compared as plain file
    // names.
    const auto onlyTheFile = [](const QString &path) {
        return [name = QFileInfo(path).fileName()](QStringView candidate) {
            return candidate == name;
        };
    };
    RemoveSaveLeftovers(paths.settingsFolder, onlyTheFile(paths.settingsFile));
    RemoveSaveLeftovers(paths.commandsFolder, onlyTheFile(paths.commandsFile));
    RemoveSaveLeftovers(paths.exportFolder, IsExportFileName);
}

} // namespace

// Members are built in the order the header declares them, not in the order of this list. The
// texts, settings and record must stay declared before the parts that get references to them, and
// the paths before the export writer.
Session::Session(Platform &platform, const QString &workingFolder, QObject *parent)
    : QObject(parent), m_platform(platform), m_paths(BuildPaths(workingFolder)),
      m_fieldInput(new FieldInput(m_texts, this)),
      m_armed(new ArmedAction(platform, m_texts, m_settings.values, m_record, this)),
      m_commands(new CommandRunner(platform, m_texts, this)), m_exports(m_paths.exportFolder),
      m_tickTimer(platform.createTimer([this] { onTickTimer(); })),
      m_momentTimer(platform.createTimer([this] { followTheClock(); })) {

    connect(m_fieldInput, &FieldInput::changed, this, &Session::fieldsChanged);
    connect(m_fieldInput, &FieldInput::rejected, this, &Session::reportOutcome);

    // Qt calls slots in the order they were connected, so the views hear of the change before the
    // timers are set anew.
    connect(m_armed, &ArmedAction::changed, this, &Session::countdownChanged);
    connect(m_armed, &ArmedAction::changed, this, &Session::scheduleTimers);
    connect(m_armed, &ArmedAction::clockChanged, this, &Session::followClockChange);
    connect(m_armed, &ArmedAction::told, this, &Session::reportOutcome);
    connect(m_armed, &ArmedAction::programEnded, this, &Session::followProgramEnd);
    ActionWarning *const warning = &m_armed->warning();
    // The information list gets only the body; the summary reaches the views through the signal,
    // after the line was added.
    connect(warning, &ActionWarning::shownInWindow, this,
            [this](const QString &summary, const QString &body) {
                reportOutcome(body);
                Q_EMIT warningWithoutNotification(summary, body);
            });
    connect(warning, &ActionWarning::windowWarningChanged, this, &Session::windowWarningChanged);
    connect(warning, &ActionWarning::windowWarningChanged, this, &Session::scheduleTicks);
    // Not cancel(): for a weekly schedule the warning's Cancel leaves out one occurrence and the
    // schedule goes on.
    connect(warning, &ActionWarning::cancelChosen, this, &Session::cancelThisTime);
    connect(m_armed, &ArmedAction::woken, this, &Session::skipOccurrenceSleptThrough);
    connect(warning, &ActionWarning::postponeChosen, this, &Session::postpone);
    connect(warning, &ActionWarning::windowWanted, this, &Session::windowWanted);

    // The next export file, at the latest the one written at closing, holds the outcome.
    connect(m_commands, &CommandRunner::ended, this,
            [this](const QString &line) { m_armed->tell(line); });
    // The export written just before the command says that it was run: one that says it was
    // not takes its place at once.
    connect(m_commands, &CommandRunner::notStarted, this, [this](const QString &line) {
        // The line has to come before the export, or the new file would lack it.
        m_armed->tell(line);
        writeExportFile();
    });
}

void Session::initialise() {
    const QList<FolderFailure> unusable = CreateMissingFolders(m_paths);
    if (!unusable.isEmpty()) {
        showMessageBox(UnusableFoldersText(unusable), Platform::BoxIcon::Warning);
    }
    // Folders named in the box above are passed on as already reported, so the readers open no
    // second box for them. The match is by exact text, so the paths must be spelt alike in both
    // places.
    const auto reported = [&unusable](const QString &folder) {
        return std::any_of(
            unusable.begin(), unusable.end(),
            [&folder](const FolderFailure &failure) { return failure.folder == folder; });
    };
    ClearInterruptedSaves(m_paths);
    EnsureCommandsFile(m_paths.commandsFolder, m_paths.commandsFile);

    // Until the settings file names a language, the texts are those of the default language,
    // English, so that no line, record line or action item of this start is left empty.
    m_texts.selectMessages(LanguageOf(m_settings.values.language));
    // The settings come first, so the commands reader already reports in their language.
    readSettingsFile(reported(m_paths.settingsFolder));
    Q_EMIT hideWhenActiveChanged();
    readCommandsFile(reported(m_paths.commandsFolder));
    // Needs the commands file's actions in the list already, since a name found there keeps the
    // system's action out.
    enterSystemActions();
    if (const QByteArray zone = m_platform.unreadableZone(); !zone.isEmpty()) {
        const QString line =
            m_texts.message(Msg::ZoneUnreadable)
                .arg(QString::fromLocal8Bit(zone),
                     ZoneName(m_platform.timeZone(), MomentOf(m_platform.localTime())));
        AddInfoLine(line);
        m_record.appendLine(nowText(), line);
    }

    fillFieldsFromClock();
    ShowRemainingValue();
    // Built once the action list is complete; an action inserted after this would be missing from
    // the box.
    m_actionItems = ActionComboItems(m_actions, m_texts);
    m_actionText = m_actionItems.first();
    // Comes after the settings, which hold the schedule, and after the list its action is looked
    // for in.
    armKeptSchedule();
    scheduleTicks();
}

void Session::enterSystemActions() {
    // Right after Shutdown, the built-in action the list begins with.
    qsizetype place = 1;
    for (const SystemActionEntry &entry : SystemActions()) {
        const QString name = entry.name.toString();
        // The commands file's action of the name wins.
        if (m_actions.FindActionCommand(name)) {
            continue;
        }
        // Asked only for names the commands file leaves free, so a replaced action brings no line
        // about being unavailable.
        const Platform::SystemActionOffer offer = m_platform.offerOf(entry.action);
        if (!offer.offered) {
            // Anything but Suspend gets the text about locking, so a further system action would
            // need a text of its own here.
            AddInfoLine(m_texts
                            .message(entry.action == Platform::SystemAction::Suspend
                                         ? Msg::SuspendUnavailable
                                         : Msg::LockUnavailable)
                            .arg(offer.whyNot));
            continue;
        }
        // The place moves on only with an insertion, so no gap arises: two offered actions go to 1
        // and 2, but if the first is skipped the second goes to 1.
        m_actions.insert(place++, name, entry.recordedCommand.toString());
        m_systemActions.append(name);
    }
}

void Session::firstShown() {
    applyLanguage();
    const LocalTime today = m_platform.localTime();
    const ExportRemoval removal =
        RemoveOutdatedExports(m_paths.exportFolder, QDate(today.year, today.month, today.day));
    for (const FileFinding &failure : removal.failures) {
        // constFirst() requires that the failure carries at least one argument.
        AddInfoLine(FileErrorLine(m_texts, failure.entry, failure.arguments.constFirst(),
                                  failure.errorNumber));
    }
    if (removal.removed > 0) {
        AddInfoLine(m_texts.message(Msg::OutdatedExportsCleared) + NumberText(removal.removed, 0));
    }
}

// The counter rises before it is used, so the first line is number 1. The line is only emitted,
// not stored here: a view connected later does not get it.
void Session::AddInfoLine(const QString &text) {
    ++m_lineCounter;
    Q_EMIT infoLineAdded(NumberText(m_lineCounter, 2) + QStringLiteral(": ") + text);
}

void Session::reportOutcome(const QString &text) {
    AddInfoLine(text);
    Q_EMIT outcomeReported(text);
}

QString Session::nowText() const {
    return NowText(QStringLiteral("datetime"), m_platform.localTime());
}

// A count and not a flag, because timers run on while a box waits and may open another: 1, 2, then
// back to 1, and the window must still stay in sight.
void Session::showMessageBox(const QString &text, Platform::BoxIcon icon) {
    ++m_boxesOpen;
    m_platform.showMessageBox(text, icon);
    --m_boxesOpen;
}

// The countdown goes on while the question waits, so callers must not rely on what was armed
// before the call. False means either No or a question that was withdrawn.
bool Session::askAboutTheArmedAction(Msg question) {
    ++m_boxesOpen;
    const bool yes = m_platform.askYesNo(armedText(question));
    --m_boxesOpen;
    return yes;
}

// Both texts are set before the one signal, so a view that reads them in its slot never sees a new
// title with an old value.
void Session::setValueDisplay(const QString &title, const QString &value) {
    m_valueTitle = title;
    m_valueText = value;
    Q_EMIT valueDisplayChanged();
}

// The title is passed back to its own member, which leaves it unchanged, and the views are told as
// usual.
void Session::setValueText(const QString &value) {
    setValueDisplay(m_valueTitle, value);
}

// The session keeps no copy of the text, so forwarding the warning's change signal is enough to
// keep views current.
const QString &Session::windowWarning() const {
    return m_armed->warning().windowWarning();
}
