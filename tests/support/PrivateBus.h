// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TestChildren.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>

#include <memory>
#include <vector>

// A dbus-daemon of the test's own, listening in a temporary folder, with fake services from
// python3-dbusmock on it: tests connect only to its address and never reach the user's buses.
// Every process it starts ends with it, and with the test process should that crash.
class PrivateBus {
public:
    enum class Kind { Session, System };

    explicit PrivateBus(Kind kind) : m_kind(kind) {}
    ~PrivateBus() {
        QDBusConnection::disconnectFromBus(m_address);
        // Services first, so none of them sees its bus vanish and complains.
        for (const std::unique_ptr<QProcess> &service : m_services) {
            End(*service);
        }
        End(m_daemon);
    }
    Q_DISABLE_COPY_MOVE(PrivateBus)

    // Starts the bus and connects to it; false, with error() saying why, when that fails.
    bool start() {
        const QString configPath = m_folder.filePath(QStringLiteral("bus.conf"));
        QFile config(configPath);
        if (!m_folder.isValid() || !config.open(QIODevice::WriteOnly)) {
            return fail(QStringLiteral("cannot write the bus configuration"));
        }
        config.write(Configuration(m_kind, m_folder.path()));
        config.close();

        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            return fail(
                QStringLiteral("dbus-daemon is missing; scripts/install-deps.sh installs it"));
        }
        EndWithTheTest(m_daemon);
        m_daemon.start(daemon, {QStringLiteral("--config-file=") + configPath,
                                QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        const auto addressOrEnd = [this] {
            return m_daemon.canReadLine() || m_daemon.state() == QProcess::NotRunning;
        };
        if (!QTest::qWaitFor(addressOrEnd, StartWaitMs) || !m_daemon.canReadLine()) {
            return fail(QStringLiteral("dbus-daemon gave no address: ") +
                        QString::fromLocal8Bit(m_daemon.readAllStandardError()));
        }
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        const QDBusConnection bus = QDBusConnection::connectToBus(m_address, m_address);
        if (!bus.isConnected()) {
            return fail(QStringLiteral("cannot connect to the bus: ") + bus.lastError().message());
        }
        return true;
    }

    // Starts the python3-dbusmock template's service, with the template's parameters as a JSON
    // object, and returns once it owns its name on the bus; false, with error() saying why,
    // when it does not get there.
    bool startMock(const QString &templateName, const QString &serviceName,
                   const QString &parameters = QStringLiteral("{}")) {
        const QString python = MockPython();
        if (python.isEmpty()) {
            return fail(QStringLiteral("python3 is missing"));
        }
        const bool system = m_kind == Kind::System;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"));
        environment.insert(system ? QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS")
                                  : QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           m_address);

        auto &service = *m_services.emplace_back(std::make_unique<QProcess>());
        service.setProcessEnvironment(environment);
        // The mock logs every call on its output; its errors are worth seeing.
        service.setStandardOutputFile(QProcess::nullDevice());
        service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        EndWithTheTest(service);

        bool owned = false;
        const QDBusServiceWatcher watcher(serviceName, connection(),
                                          QDBusServiceWatcher::WatchForRegistration);
        QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &watcher,
                         [&owned] { owned = true; });
        service.start(python, {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                               system ? QStringLiteral("--system") : QStringLiteral("--session"),
                               QStringLiteral("--template"), templateName,
                               QStringLiteral("--parameters"), parameters});
        const auto ownedOrEnd = [&] {
            return owned || service.state() == QProcess::NotRunning;
        };
        if (!QTest::qWaitFor(ownedOrEnd, StartWaitMs) || !owned) {
            return fail(templateName +
                        QStringLiteral(" did not come up; scripts/install-deps.sh installs "
                                       "python3-dbusmock"));
        }
        return true;
    }

    QDBusConnection connection() const { return QDBusConnection(m_address); }
    QString address() const { return m_address; }
    QString error() const { return m_error; }

private:
    // Generous, as it is only reached when something is broken.
    static constexpr int StartWaitMs = 30000;

    // Either kind lets its clients own any name and reach any other; the kind decides which
    // bus the fake services take for theirs.
    static QByteArray Configuration(Kind kind, const QString &folder) {
        return QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>%1</type>
  <listen>unix:dir=%2</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
            .arg(kind == Kind::System ? QStringLiteral("system") : QStringLiteral("session"),
                 folder)
            .toUtf8();
    }

    // python3-dbusmock belongs to the distribution's interpreter, which a python3 earlier on
    // the PATH (pyenv, a virtual environment) may lack.
    static QString MockPython() {
        const QString distribution =
            QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        return distribution.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3"))
                                      : distribution;
    }

    static void End(QProcess &process) {
        process.kill();
        process.waitForFinished();
    }

    bool fail(const QString &why) {
        m_error = why;
        return false;
    }

    const Kind m_kind;
    QTemporaryDir m_folder;
    QProcess m_daemon;
    std::vector<std::unique_ptr<QProcess>> m_services;
    QString m_address;
    QString m_error;
};

// The control side of a python3-dbusmock service on a private bus: what it was called with,
// signals sent in its name, and methods given other behaviour.
class MockService {
public:
    MockService(const QDBusConnection &bus, const QString &serviceName, const QString &path)
        : m_bus(bus), m_serviceName(serviceName), m_path(path) {}

    // Calls a method of the service as a client would.
    QDBusMessage call(const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const {
        QDBusMessage message =
            QDBusMessage::createMethodCall(m_serviceName, m_path, interface, method);
        message.setArguments(arguments);
        return m_bus.call(message);
    }

    // The arguments of each call of the method so far, oldest first.
    QList<QVariantList> callsOf(const QString &method) const {
        const QDBusMessage reply = control(QStringLiteral("GetMethodCalls"), {method});
        QList<QVariantList> calls;
        if (reply.type() != QDBusMessage::ReplyMessage) {
            return calls;
        }
        const QDBusArgument stampedCalls = reply.arguments().constFirst().value<QDBusArgument>();
        stampedCalls.beginArray();
        while (!stampedCalls.atEnd()) {
            qulonglong stamp = 0;
            QVariantList arguments;
            stampedCalls.beginStructure();
            stampedCalls >> stamp >> arguments;
            stampedCalls.endStructure();
            calls << arguments;
        }
        stampedCalls.endArray();
        return calls;
    }

    // Sends a signal of the service's main interface as the service.
    bool emitSignal(const QString &name, const QString &signature,
                    const QVariantList &arguments) const {
        return Succeeded(
            control(QStringLiteral("EmitSignal"), {QString(), name, signature, arguments}));
    }

    // Gives a method of the service's main interface other behaviour: Python code that sees
    // the arguments in "args" and sets "ret".
    bool replaceMethod(const QString &method, const QString &inSignature,
                       const QString &outSignature, const QString &code) const {
        return Succeeded(control(QStringLiteral("AddMethod"),
                                 {QString(), method, inSignature, outSignature, code}));
    }

private:
    QDBusMessage control(const QString &method, const QVariantList &arguments) const {
        return call(QStringLiteral("org.freedesktop.DBus.Mock"), method, arguments);
    }

    static bool Succeeded(const QDBusMessage &reply) {
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    QDBusConnection m_bus;
    QString m_serviceName;
    QString m_path;
};

// The reasons of the locks logind holds: it drops a lock once every copy of its file
// descriptor is closed.
inline QStringList LogindLockReasons(const MockService &logind) {
    const QDBusMessage reply = logind.call(QStringLiteral("org.freedesktop.login1.Manager"),
                                           QStringLiteral("ListInhibitors"));
    QStringList reasons;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return {QStringLiteral("ListInhibitors failed: ") + reply.errorMessage()};
    }
    const QDBusArgument locks = reply.arguments().constFirst().value<QDBusArgument>();
    locks.beginArray();
    while (!locks.atEnd()) {
        QString what;
        QString who;
        QString why;
        QString mode;
        uint uid = 0;
        uint pid = 0;
        locks.beginStructure();
        locks >> what >> who >> why >> mode >> uid >> pid;
        locks.endStructure();
        reasons << why;
    }
    locks.endArray();
    return reasons;
}
