#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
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

QByteArray SingleInstance::EncodeRequest(const QStringList &arguments) {
    QByteArray request;
    QDataStream writer(&request, QIODevice::WriteOnly);
    writer << arguments;
    return request;
}

std::optional<QStringList> SingleInstance::ReceiveRequest(
    const std::function<qsizetype(char *data, qsizetype size)> &receiveSome) {
    QByteArray received;
    char chunk[4096];
    for (;;) {
        const qsizetype count = receiveSome(chunk, sizeof chunk);
        if (count <= 0) {
            return std::nullopt;
        }
        received.append(chunk, count);
        QDataStream reader(received);
        QStringList arguments;
        reader >> arguments;
        if (reader.status() == QDataStream::Ok) {
            return arguments;
        }
    }
}
