// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Commands.h"

#include "files/TextFile.h"
#include "texts/TextTables.h"

#include <QFileInfo>

#include <cerrno>
#include <functional>

void ActionList::enterEntry(const ActionEntry &entry) {
    if (const auto known = m_positions.constFind(entry.name); known != m_positions.cend()) {
        m_actions[*known].commandLine = entry.commandLine;
        return;
    }
    m_positions.insert(entry.name, m_actions.size());
    m_actions.append(entry);
}

void ActionList::enter(const QString &name, const QString &commandLine) {
    m_texts.append(name + commandLine);
    const QStringView text = m_texts.constLast();
    enterEntry({text.first(name.size()), text.sliced(name.size())});
}

void ActionList::insert(qsizetype index, const QString &name, const QString &commandLine) {
    Q_ASSERT(!m_positions.contains(name));
    m_texts.append(name + commandLine);
    const QStringView text = m_texts.constLast();
    m_actions.insert(index, {text.first(name.size()), text.sliced(name.size())});
    for (qsizetype position = index; position < m_actions.size(); ++position) {
        m_positions.insert(m_actions.at(position).name, position);
    }
}

void ActionList::enterAll(const QString &text, const QList<ActionEntry> &entries) {
    m_texts.append(text);
    m_actions.reserve(m_actions.size() + entries.size());
    m_positions.reserve(m_positions.size() + entries.size());
    for (const ActionEntry &entry : entries) {
        enterEntry(entry);
    }
}

std::optional<QString> ActionList::FindActionCommand(QStringView name) const {
    const auto found = m_positions.constFind(name);
    if (found == m_positions.cend()) {
        return std::nullopt;
    }
    return m_actions.at(*found).commandLine.toString();
}

QStringList ActionList::names() const {
    QStringList names;
    names.reserve(m_actions.size());
    for (const ActionEntry &action : m_actions) {
        names.append(action.name.toString());
    }
    return names;
}

QString BuiltInActionCommand() {
#ifdef Q_OS_WIN
    return QStringLiteral("shutdown /s /f");
#else
    return QStringLiteral("systemctl poweroff");
#endif
}

const std::array<SystemActionEntry, 2> &SystemActions() {
#ifdef Q_OS_WIN
    static constexpr std::array<SystemActionEntry, 2> actions{{
        {Platform::SystemAction::Suspend, u"Suspend", u"SetSuspendState"},
        {Platform::SystemAction::Lock, u"Lock", u"LockWorkStation"},
    }};
#else
    static constexpr std::array<SystemActionEntry, 2> actions{{
        {Platform::SystemAction::Suspend, u"Suspend", u"org.freedesktop.login1.Manager.Suspend"},
        {Platform::SystemAction::Lock, u"Lock", u"org.freedesktop.login1.Manager.LockSession"},
    }};
#endif
    return actions;
}

std::optional<Platform::SystemAction> SystemActionNamed(QStringView name) {
    for (const SystemActionEntry &entry : SystemActions()) {
        if (entry.name == name) {
            return entry.action;
        }
    }
    return std::nullopt;
}

QString DefaultCommandsText() {
#ifdef Q_OS_WIN
    return QStringLiteral("shutdown /h /f # Hibernate\n"
                          "shutdown /l /f # Logoff\n"
                          "shutdown /r /f # Reboot");
#else
    return QStringLiteral("systemctl hibernate # Hibernate\n"
                          "loginctl terminate-session \"$XDG_SESSION_ID\" # Logoff\n"
                          "systemctl reboot # Reboot");
#endif
}

bool WriteDefaultCommandsFile(const QString &commandsFile) {
    // A link counts even when it leads nowhere: writing would create the file it points to.
    const QFileInfo place(commandsFile);
    if (place.exists() || place.isSymLink()) {
        return false;
    }
    return WriteTextFile(commandsFile, DefaultCommandsText()) == 0;
}

void EnsureCommandsFile(const QString &commandsFolder, const QString &commandsFile) {
    QStringList names;
    if (ListFolderFiles(commandsFolder, QStringLiteral(".*"), names) == 0) {
        WriteDefaultCommandsFile(commandsFile);
    }
}

namespace {

// Adds the action of one line to the entries; returns the catalog entry that reports a bad
// line. Only a text that holds a NUL somewhere needs its lines searched for one.
std::optional<Msg> ReadActionLine(QStringView line, bool textHoldsNul,
                                  QList<ActionEntry> &entries) {
    const qsizetype separator = line.indexOf(u'#');
    if (separator < 0) {
        return Msg::NoSeparator;
    }
    const QStringView commandLine = line.first(separator).trimmed();
    const QStringView name = line.sliced(separator + 1).trimmed();
    if (commandLine.isEmpty()) {
        return Msg::NoCommandBeforeSeparator;
    }
    if (name.isEmpty()) {
        return Msg::NoNameBehindSeparator;
    }
    // The shell would run the command only up to the NUL, while the record shows all of it.
    if (textHoldsNul && line.contains(QChar(0))) {
        return Msg::NulInCommandLine;
    }
    entries.append({name, commandLine});
    return std::nullopt;
}

// Enters the actions of the text's lines; each bad line goes to the report, with its number
// counted from 1.
void EnterActions(const QString &text, ActionList &actions,
                  const std::function<void(Msg fault, qsizetype lineNumber)> &reportBadLine) {
    // Each line is looked at where it lies in the text, and the list keeps the text itself.
    const QList<QStringView> lines = SplitTextLines(text);
    const bool textHoldsNul = text.contains(QChar(0));
    QList<ActionEntry> entries;
    entries.reserve(lines.size());
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (const std::optional<Msg> fault =
                ReadActionLine(lines.at(index), textHoldsNul, entries)) {
            reportBadLine(*fault, index + 1);
        }
    }
    actions.enterAll(text, entries);
}

// Only a missing file is replaced by the default one: anything else at the place, a link that
// leads nowhere included, stays as the user left it.
bool IsReplacedWhenUnread(const QString &path, int readResult) {
    return -readResult == ENOENT && !QFileInfo(path).isSymLink();
}

// The actions of the file's lines, entered after those of the list.
CommandsReading EnterFileActions(const QString &path, ActionList &actions) {
    CommandsReading reading;
    QString text;
    if (const int result = ReadText(path, text); result < 0) {
        reading.unread = FileFinding{IsReplacedWhenUnread(path, result) ? Msg::CommandsOpenFailed
                                                                        : Msg::CommandsNotRead,
                                     {},
                                     -result};
        return reading;
    }
    EnterActions(text, actions, [&reading](Msg fault, qsizetype lineNumber) {
        reading.findings.append({fault, fault == Msg::NulInCommandLine
                                            ? QStringList{QString::number(lineNumber)}
                                            : QStringList()});
    });
    reading.read = true;
    return reading;
}

} // namespace

CommandsReading ReadCommandsFile(const QString &path, ActionList &actions) {
    actions.enter(BuiltInActionName.toString(), BuiltInActionCommand());
    return EnterFileActions(path, actions);
}

CommandsReading ReadDefaultCommandsFile(const QString &path, ActionList &actions) {
    if (!WriteDefaultCommandsFile(path)) {
        return {};
    }
    const CommandsReading reading = EnterFileActions(path, actions);
    // A file just written that cannot be read has nothing to be told beside the first failure.
    return reading.read ? reading : CommandsReading{};
}

std::optional<ActionList> ActionsToBeRead(const QString &path) {
    QString text;
    const int result = ReadText(path, text);
    if (result < 0) {
        if (!IsReplacedWhenUnread(path, result)) {
            return std::nullopt;
        }
        text = DefaultCommandsText();
    }
    ActionList actions;
    actions.enter(BuiltInActionName.toString(), BuiltInActionCommand());
    EnterActions(text, actions, [](Msg, qsizetype) {});
    return actions;
}

QStringList ActionComboItems(const ActionList &actions, const TextTables &texts) {
    QStringList items = actions.names();
    items << texts.message(Msg::SeparatorItem) << texts.message(Msg::DirectoryItem);
    return items;
}
