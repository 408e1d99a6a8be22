// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProcessList.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>

#include <tlhelp32.h>
#else
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>
#endif

#ifdef Q_OS_WIN

namespace {

// Whose the process is: the user of its token, empty where the process cannot be asked.
QByteArray ProcessUser(DWORD pid) {
    QByteArray user;
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) {
        return user;
    }
    HANDLE token = nullptr;
    if (OpenProcessToken(process, TOKEN_QUERY, &token)) {
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        QByteArray information(qsizetype(size), '\0');
        if (size > 0 && GetTokenInformation(token, TokenUser, information.data(), size, &size)) {
            const PSID sid =
                reinterpret_cast<const TOKEN_USER *>(information.constData())->User.Sid;
            user = QByteArray(static_cast<const char *>(sid), qsizetype(GetLengthSid(sid)));
        }
        CloseHandle(token);
    }
    CloseHandle(process);
    return user;
}

} // namespace

QList<RunningProgram> UserProcesses() {
    QList<RunningProgram> found;
    const qint64 own = QCoreApplication::applicationPid();
    const QByteArray ownUser = ProcessUser(GetCurrentProcessId());
    DWORD ownSession = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &ownSession);
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return found;
    }
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        DWORD session = 0;
        // The user's own are those of the user in the desktop session the program runs in.
        if (qint64(entry.th32ProcessID) == own || entry.th32ProcessID == 0 ||
            !ProcessIdToSessionId(entry.th32ProcessID, &session) || session != ownSession ||
            ProcessUser(entry.th32ProcessID) != ownUser) {
            continue;
        }
        const QString exeName = QString::fromWCharArray(entry.szExeFile);
        found.append({qint64(entry.th32ProcessID), exeName, exeName, {}});
    }
    CloseHandle(snapshot);
    return found;
}

#else

namespace {

// The fields of /proc/PID/stat after the command name, which may hold blanks and parentheses of
// its own: the state first.
QList<QByteArray> StatFieldsAfterName(const QString &folder) {
    QFile stat(folder + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    return nameEnd < 0 ? QList<QByteArray>{} : line.mid(nameEnd + 2).split(' ');
}

} // namespace

QList<RunningProgram> UserProcesses() {
    QList<RunningProgram> found;
    const qint64 own = QCoreApplication::applicationPid();
    const uint user = getuid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        const QString folder = QStringLiteral("/proc/") + entry;
        if (!isPid || pid == own || QFileInfo(folder).ownerId() != user) {
            continue;
        }
        // The state is the first field, the kernel's flags the seventh; a thread of the kernel
        // is no program, a zombie has ended.
        const QList<QByteArray> fields = StatFieldsAfterName(folder);
        constexpr quint64 KernelThread = 0x00200000;
        if (fields.size() < 7 || fields.at(0) == "Z" ||
            (fields.at(6).toULongLong() & KernelThread) != 0) {
            continue;
        }
        QFile comm(folder + QStringLiteral("/comm"));
        if (!comm.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString name = QString::fromLocal8Bit(comm.readAll()).trimmed();
        const QString executable =
            QFileInfo(QFile::symLinkTarget(folder + QStringLiteral("/exe"))).fileName();
        found.append({pid, name, executable, {}});
    }
    return found;
}

#endif
