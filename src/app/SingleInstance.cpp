#include "app/SingleInstance.h"

#include "files/Folders.h"
#include "files/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

// The same folder reached by another path (a link, a trailing slash) is the same folder.
QString FolderKey(const QString &workingFolder) {
    const QString canonical = QFileInfo(workingFolder).canonicalFilePath();
    const QString folder = canonical.isEmpty() ? QDir::cleanPath(workingFolder) : canonical;
    return QString::fromLatin1(
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString FolderLockPath(const QString &workingFolder) {
    return BuildPaths(workingFolder).settingsFolder + QStringLiteral(".vantorel.lock");
}

} // namespace

SingleInstance::SingleInstance(const QString &workingFolder, const QString &runtimeFolder,
                               QObject *parent)
    : QObject(parent), m_runtimeFolder(runtimeFolder),
      m_channelName(runtimeFolder + QStringLiteral("/vantorel-") + FolderKey(workingFolder)),
      m_folderLock(FolderLockPath(workingFolder)),
      m_runtimeLock(m_channelName + QStringLiteral(".lock")) {}

SingleInstance::~SingleInstance() {
    // The channel goes first: once the lock is let go, the next program's channel may take its
    // place, and this one's going must not take that with it.
    const QObjectList listeners = children();
    qDeleteAll(listeners);
}

bool SingleInstance::claim() {
    PrepareFolder(QFileInfo(m_folderLock.path()).path() + u'/');
    switch (m_folderLock.tryLock()) {
    case FolderLock::Outcome::Taken:
        holdPlace(m_folderLock);
        return true;
    case FolderLock::Outcome::HeldElsewhere:
        return false;
    case FolderLock::Outcome::Unavailable:
        break;
    }
    qWarning().noquote() << QStringLiteral(
                                "vantorel: %1 cannot be made, so a start of Vantorel in this "
                                "folder from another session or terminal may not find this one.")
                                .arg(QDir::toNativeSeparators(m_folderLock.path()));
    // Without a private folder for them, no lock and no channel: the program runs unguarded.
    if (m_runtimeFolder.isEmpty()) {
        return true;
    }
    switch (m_runtimeLock.tryLock()) {
    case FolderLock::Outcome::HeldElsewhere:
        return false;
    case FolderLock::Outcome::Unavailable:
        // Where no lock can be made at all, the program runs unguarded rather than not at all.
        return true;
    case FolderLock::Outcome::Taken:
        break;
    }
    holdPlace(m_runtimeLock);
    return true;
}

void SingleInstance::holdPlace(FolderLock &lock) {
    m_heldLock = &lock;
    if (!m_runtimeFolder.isEmpty()) {
        listen();
    }
    m_heldLock->writeNote(channelAddress());
    m_placeCheck = new QTimer(this);
    connect(m_placeCheck, &QTimer::timeout, this, &SingleInstance::keepPlace);
    m_placeCheck->start(PlaceCheckMs);
}

bool SingleInstance::findsRunningProgram() const {
    return runningProgramChannel().has_value();
}

std::optional<QString> SingleInstance::runningProgramChannel() const {
    std::optional<QString> channel = FolderLock::HolderChannel(m_folderLock.path());
    if (!channel) {
        channel = FolderLock::HolderChannel(m_runtimeLock.path());
    }
#ifdef Q_OS_WIN
    // The pipe is named after the folder: a later start needs nothing from the lock file.
    if (channel) {
        channel = channelAddress();
    }
#endif
    return channel;
}

void SingleInstance::keepPlace() {
    // Retaken only while no other program took the place meanwhile; nothing can be done then.
    if (!m_heldLock->isInPlace() && m_heldLock->tryLock() == FolderLock::Outcome::Taken) {
        m_heldLock->writeNote(channelAddress());
    }
    listenAgainIfGone();
}
