#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// The same folder reached by another path (a link, a trailing slash) is the same folder.
QString FolderKey(const QString &workingFolder) {
    const QString canonical = QFileInfo(workingFolder).canonicalFilePath();
    const QString folder = canonical.isEmpty() ? QDir::cleanPath(workingFolder) : canonical;
    return QString::fromLatin1(
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace

SingleInstance::SingleInstance(const QString &workingFolder, const QString &runtimeFolder,
                               QObject *parent)
    : QObject(parent), m_runtimeFolder(runtimeFolder),
      m_channelName(runtimeFolder + QStringLiteral("/vantorel-") + FolderKey(workingFolder)),
      m_lock(m_channelName + QStringLiteral(".lock")) {}

SingleInstance::~SingleInstance() {
    // The channel goes first: once the lock is let go, the next program's channel may take its
    // place, and this one's going must not take that with it.
    const QObjectList listeners = children();
    qDeleteAll(listeners);
}

bool SingleInstance::claim() {
    // Without a private folder for them, no lock and no channel: the program runs unguarded.
    if (m_runtimeFolder.isEmpty()) {
        return true;
    }
    switch (m_lock.tryLock()) {
    case FolderLock::Outcome::HeldElsewhere:
        return false;
    case FolderLock::Outcome::Unavailable:
        // Where no lock can be made at all, the program runs unguarded rather than not at all.
        return true;
    case FolderLock::Outcome::Taken:
        break;
    }
    listen();
    return true;
}

bool SingleInstance::StillAwaited(qint64 answerDeadline) {
    return QDateTime::currentMSecsSinceEpoch() + AnswerMarginMs < answerDeadline;
}
