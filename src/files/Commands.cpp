#include "files/Commands.h"

#include "files/BilingualErrorText.h"
#include "files/FileContext.h"
#include "files/TextFile.h"
#include "platform/Platform.h"
#include "ui/TextTables.h"

#include <QFileInfo>

#include <cerrno>

ActionList::HashedName::HashedName(const QString &name)
    : hash(qHash(name, QHashSeed::globalSeed())), text(name) {}

void ActionList::enter(const QString &name, const QString &commandLine) {
    // One look-up: the slot is new exactly when the map has grown.
    const qsizetype knownNames = m_commandLines.size();
    QString &slot = m_commandLines[HashedName(name)];
    if (m_commandLines.size() != knownNames) {
        m_names.append(name);
    }
    slot = commandLine;
}

void ActionList::reserve(qsizetype nameCount) {
    m_names.reserve(nameCount);
    m_commandLines.reserve(nameCount);
}

std::optional<QString> ActionList::FindActionCommand(const QString &name) const {
    const auto found = m_commandLines.constFind(HashedName(name));
    if (found == m_commandLines.cend()) {
        return std::nullopt;
    }
    return found.value();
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

// Enters the action of one line; returns the catalog entry that reports a bad line.
std::optional<Msg> EnterActionLine(QStringView line, ActionList &actions) {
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
    if (line.contains(QChar(0))) {
        return Msg::NulInCommandLine;
    }
    actions.enter(name.toString(), commandLine.toString());
    return std::nullopt;
}

} // namespace

void ReadCommandsFile(const QString &path, ActionList &actions, FileContext &context) {
    actions.enter(BuiltInActionName.toString(), BuiltInActionCommand());
    QString text;
    const int result = ReadText(path, text);
    if (result < 0) {
        if (!context.folderAlreadyReported) {
            context.platform.showMessageBox(
                BilingualErrorText(Msg::CommandsOpenFailed, -result, BilingualLayout::MessageBox),
                Platform::BoxIcon::Warning);
        }
        // The box promises a new file. Only a missing one is replaced: anything else at the
        // place stays as the user left it.
        if (-result != ENOENT || !WriteDefaultCommandsFile(path) || ReadText(path, text) < 0) {
            return;
        }
    }
    // Each line is looked at where it lies in the text; only the parts kept are copied.
    const QList<QStringView> lines = SplitTextLines(text);
    actions.reserve(lines.size() + 1);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (const std::optional<Msg> fault = EnterActionLine(lines.at(index), actions)) {
            const QString message = context.texts.message(*fault);
            context.addInfoLine(*fault == Msg::NulInCommandLine ? message.arg(index + 1) : message);
        }
    }
    context.addInfoLine(context.texts.message(Msg::CommandsRead));
}

QStringList ActionComboItems(const ActionList &actions, const TextTables &texts) {
    QStringList items = actions.names();
    items << texts.message(Msg::SeparatorItem) << texts.message(Msg::DirectoryItem);
    return items;
}
