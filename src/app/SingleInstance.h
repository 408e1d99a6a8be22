#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>

// One running program per working folder: two would overwrite each other's export files and
// settings. The first start holds a lock file and listens on a local socket, both named after
// the folder; a later start in the same folder hands its request (its command-line
// arguments) to the first one and ends. A lock left behind by a crash does not count.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // The runtime folder holds the lock and the socket; it must be private to the user.
    SingleInstance(const QString &workingFolder, const QString &runtimeFolder,
                   QObject *parent = nullptr);
    ~SingleInstance() override;

    // Becomes the folder's running program, or finds that one runs already. Where no lock can
    // be made at all, the program runs unguarded rather than not at all.
    bool claim();
    // Hands the arguments to the program that runs already and waits until it has done what
    // they ask; false when it does not answer.
    bool handToFirst(const QStringList &arguments);

Q_SIGNALS:
    // A later start in the same folder asked for something.
    void requestReceived(const QStringList &arguments);

private:
    void readRequest(QLocalSocket *socket);

    const QString m_serverName;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};
