#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class TextTables;
struct FileContext;

// Action names mapped to command lines. Names keep the order in which they were first
// entered; entering a known name again replaces its command line in place.
class ActionList {
public:
    void enter(const QString &name, const QString &commandLine);
    // Room for this many names, so that a long file's names go in without regrowing.
    void reserve(qsizetype nameCount);
    // Names are compared exactly, case included.
    std::optional<QString> FindActionCommand(const QString &name) const;
    QStringList names() const { return m_names; }

private:
    // A name with its hash worked out once: probing the table of a long list then compares
    // numbers instead of reading every name it passes.
    struct HashedName {
        explicit HashedName(const QString &name);
        bool operator==(const HashedName &) const = default;
        friend size_t qHash(const HashedName &name, size_t) { return name.hash; }

        size_t hash;
        QString text;
    };

    QStringList m_names;
    QHash<HashedName, QString> m_commandLines;
};

// The action that exists even without a commands file; a file line may replace its command.
inline constexpr QStringView BuiltInActionName = u"Shutdown";
QString BuiltInActionCommand();
// The commands file written into an empty commands folder: three lines, no final line end.
QString DefaultCommandsText();

// Writes the default commands file, but only where nothing at all is in its place: no file,
// folder, pipe or link, not even a link that leads nowhere. Returns whether it was written.
bool WriteDefaultCommandsFile(const QString &commandsFile);

// Writes the default commands file when the commands folder lists no file at all.
void EnsureCommandsFile(const QString &commandsFolder, const QString &commandsFile);

// Enters the built-in action, then one action per line of the file: the command line before
// the first "#", the name behind it, both trimmed. Each bad line, a line holding a NUL
// character too, is reported on the information list. A file that cannot be read brings up a
// warning box instead; when it is missing, the default file is then written and read.
void ReadCommandsFile(const QString &path, ActionList &actions, FileContext &context);

// The items of the action combo box: the action names, then the separator and the item
// that opens the program's folder, in the current language.
QStringList ActionComboItems(const ActionList &actions, const TextTables &texts);
