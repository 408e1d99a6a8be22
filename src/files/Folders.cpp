#include "files/Folders.h"

#include "files/BilingualErrorText.h"
#include "files/ErrorTexts.h"
#include "ui/TextTables.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

int PrepareFolder(const QString &folder) {
    const QByteArray path = QFile::encodeName(folder.chopped(1));
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) {
        if (errno != ENOENT || ::mkdir(path.constData(), 0777) != 0) {
            return errno;
        }
    }
    // A link to a folder serves; one that leads nowhere does not.
    if (::stat(path.constData(), &status) != 0) {
        return errno;
    }
    if (!S_ISDIR(status.st_mode)) {
        return ENOTDIR;
    }
    return ::access(path.constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

QString UnusableFoldersText(const QList<FolderFailure> &failures) {
    return BilingualText(
        [&failures](Language language) {
            QStringList sentences;
            for (const FolderFailure &failure : failures) {
                sentences.append(
                    TextTables::message(Msg::FolderUnusable, language)
                        .arg(failure.folder.chopped(1), ErrorNumberText(failure.errorNumber)));
            }
            return sentences.join(u'\n');
        },
        BilingualLayout::MessageBox);
}
