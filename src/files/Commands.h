// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/FileFinding.h"
#include "platform/Platform.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// One line of the commands file: an action's name and its command line, as views into the
// text that holds them.
struct ActionEntry {
    QStringView name;
    QStringView commandLine;
};

// Action names mapped to command lines. Names keep the order in which they were first
// entered; entering a known name again replaces its command line in place.
class ActionList {
public:
    void enter(const QString &name, const QString &commandLine);
    // Enters a name the list does not hold yet at the place given, before the entry there.
    void insert(qsizetype index, const QString &name, const QString &commandLine);
    // As enter() for each entry in turn, whose views lie in the text: the list keeps the text
    // instead of copying each name and command line out of it.
    void enterAll(const QString &text, const QList<ActionEntry> &entries);
    // Names are compared exactly, case included.
    std::optional<QString> FindActionCommand(QStringView name) const;
    QStringList names() const;

private:
    void enterEntry(const ActionEntry &entry);

    // Every text the entries' views lie in, each left as it was given: a QString shares its
    // characters with its copies, so the views stay valid while the list holds a copy.
    QStringList m_texts;
    QList<ActionEntry> m_actions;
    // Where each name lies in m_actions; the names are views into m_texts.
    QHash<QStringView, qsizetype> m_positions;
};

// The action that exists even without a commands file; a file line may replace its command.
inline constexpr QStringView BuiltInActionName = u"Shutdown";
QString BuiltInActionCommand();
// The system's own actions beside Shutdown: each is listed after it while the system offers it
// and the commands file has no action of its name. What the record names as its command says
// how it is taken.
struct SystemActionEntry {
    Platform::SystemAction action;
    QStringView name;
    QStringView recordedCommand;
};
const std::array<SystemActionEntry, 2> &SystemActions();
// The system action of that name, none for any other name.
std::optional<Platform::SystemAction> SystemActionNamed(QStringView name);

// The commands file written into an empty commands folder: three lines, no final line end.
QString DefaultCommandsText();

// Writes the default commands file, but only where nothing at all is in its place: no file,
// folder, pipe or link, not even a link that leads nowhere. Returns whether it was written.
bool WriteDefaultCommandsFile(const QString &commandsFile);

// Writes the default commands file when the commands folder lists no file at all.
void EnsureCommandsFile(const QString &commandsFolder, const QString &commandsFile);

// What reading the commands file found beside its actions.
struct CommandsReading {
    // Whether the file's actions were entered.
    bool read = false;
    // Why the file could not be read, to be told in both languages with its error number:
    // CommandsOpenFailed for a missing file, which the default file is to replace, or
    // CommandsNotRead for anything else at its place, which stays as it is.
    std::optional<FileFinding> unread;
    // Each bad line of the file, a line holding a NUL character too, in the order of the file.
    QList<FileFinding> findings;

    bool missing() const { return unread && unread->entry == Msg::CommandsOpenFailed; }
};

// Enters the built-in action, then one action per line of the file: the command line before
// the first "#", the name behind it, both trimmed.
CommandsReading ReadCommandsFile(const QString &path, ActionList &actions);

// Writes the default commands file in the place of a missing one and enters its actions as
// ReadCommandsFile does; it reads nothing when the file cannot be written or read.
CommandsReading ReadDefaultCommandsFile(const QString &path, ActionList &actions);

// The actions that ReadCommandsFile would enter, found without writing, showing or reporting
// anything: those of the default file when the file is missing, and nothing when it is there
// but cannot be read.
std::optional<ActionList> ActionsToBeRead(const QString &path);

// The items of the action combo box: the action names, then the separator and the item
// that opens the program's folder, in the current language.
QStringList ActionComboItems(const ActionList &actions, const TextTables &texts);
