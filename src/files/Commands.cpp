// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Commands.h"

#include "files/BilingualErrorText.h"
#include "files/FileContext.h"
#include "files/TextFile.h"
#include "platform/Platform.h"
#include "texts/TextTables.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <functional>
#include <utility>

namespace {

quint32 NameHash(QStringView name) {
    return quint32(qHash(name, QHashSeed::globalSeed()));
}

} // namespace

std::size_t ActionList::slotOf(QStringView name, quint32 hash) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        if (slot.position < 0 || (slot.hash == hash && m_actions.at(slot.position).name == name)) {
            return at;
        }
    }
}

void ActionList::growSlots(qsizetype nameCount) {
    const std::size_t wanted =
        std::bit_ceil(std::size_t(std::max<qsizetype>(nameCount, 6)) * 4 / 3);
    if (wanted <= m_slots.size()) {
        return;
    }
    const std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(wanted));
    const std::size_t mask = wanted - 1;
    for (const Slot &slot : old) {
        if (slot.position >= 0) {
            std::size_t at = slot.hash & mask;
            while (m_slots[at].position >= 0) {
                at = (at + 1) & mask;
            }
            m_slots[at] = slot;
        }
    }
}

void ActionList::enterHashed(const ActionEntry &entry, quint32 hash) {
    Slot &slot = m_slots[slotOf(entry.name, hash)];
    if (slot.position >= 0) {
        m_actions[slot.position].commandLine = entry.commandLine;
        return;
    }
    slot = {hash, qint32(m_actions.size())};
    m_actions.append(entry);
}

void ActionList::enter(const QString &name, const QString &commandLine) {
    m_texts.append(name + commandLine);
    const QStringView text = m_texts.constLast();
    growSlots(m_actions.size() + 1);
    enterHashed({text.first(name.size()), text.sliced(name.size())}, NameHash(name));
}

void ActionList::enterAll(const QString &text, const QList<ActionEntry> &entries) {
    m_texts.append(text);
    m_actions.reserve(m_actions.size() + entries.size());
    growSlots(m_actions.size() + entries.size());
    QList<quint32> hashes;
    hashes.reserve(entries.size());
    for (const ActionEntry &entry : entries) {
        hashes.append(NameHash(entry.name));
    }
    // Each name lands in a slot anywhere in the block, mostly one no cache holds; asked for
    // early, the slot is there when its name's turn comes.
    constexpr qsizetype FetchAhead = 16;
    const std::size_t mask = m_slots.size() - 1;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        if (index + FetchAhead < entries.size()) {
            __builtin_prefetch(&m_slots[hashes.at(index + FetchAhead) & mask]);
        }
        enterHashed(entries.at(index), hashes.at(index));
    }
}

std::optional<QString> ActionList::FindActionCommand(QStringView name) const {
    if (m_slots.empty()) {
        return std::nullopt;
    }
    const Slot &slot = m_slots[slotOf(name, NameHash(name))];
    if (slot.position < 0) {
        return std::nullopt;
    }
    return m_actions.at(slot.position).commandLine.toString();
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

} // namespace

void ReadCommandsFile(const QString &path, ActionList &actions, FileContext &context) {
    actions.enter(BuiltInActionName.toString(), BuiltInActionCommand());
    QString text;
    const int result = ReadText(path, text);
    if (result < 0) {
        const bool replaced = IsReplacedWhenUnread(path, result);
        if (!context.folderAlreadyReported) {
            context.platform.showMessageBox(
                BilingualErrorText(replaced ? Msg::CommandsOpenFailed : Msg::CommandsNotRead,
                                   -result, BilingualLayout::MessageBox),
                Platform::BoxIcon::Warning);
        }
        if (!replaced || !WriteDefaultCommandsFile(path) || ReadText(path, text) < 0) {
            return;
        }
    }
    EnterActions(text, actions, [&context](Msg fault, qsizetype lineNumber) {
        const QString message = context.texts.message(fault);
        context.addInfoLine(fault == Msg::NulInCommandLine ? message.arg(lineNumber) : message);
    });
    context.addInfoLine(context.texts.message(Msg::CommandsRead));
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
