// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handover/SingleInstance.h"

#include "handover/HandOverChannel.h"
#include "handover/LaterStartConnection.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QThread>
#include <QWinEventNotifier>

#include <algorithm>
#include <memory>
#include <optional>

#include <windows.h>

namespace {

// Pipe names are one namespace for the whole machine, and the folder's lock keeps it to one
// program per folder whoever starts it: a name made of the folder alone is found by every start.
std::wstring PipeName(const QString &channelName) {
    const QByteArray key =
        QCryptographicHash::hash(channelName.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return (QStringLiteral("\\\\.\\pipe\\vantorel-") + QString::fromLatin1(key)).toStdWString();
}

// One read or write on an overlapped pipe, given up at the deadline: a program at the other
// end that hangs must not hang this one. Returns the bytes moved, 0 at the other end's close.
std::optional<DWORD> Transfer(HANDLE pipe, bool writing, char *data, DWORD size,
                              const QDeadlineTimer &deadline) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent) {
        return std::nullopt;
    }
    const BOOL started = writing ? WriteFile(pipe, data, size, nullptr, &overlapped)
                                 : ReadFile(pipe, data, size, nullptr, &overlapped);
    std::optional<DWORD> moved;
    if (started || GetLastError() == ERROR_IO_PENDING) {
        const DWORD waitMs = DWORD(std::max<qint64>(deadline.remainingTime(), 0));
        if (WaitForSingleObject(overlapped.hEvent, waitMs) != WAIT_OBJECT_0) {
            CancelIo(pipe);
        }
        DWORD count = 0;
        if (GetOverlappedResult(pipe, &overlapped, &count, TRUE)) {
            moved = count;
        }
    } else if (GetLastError() == ERROR_BROKEN_PIPE) {
        moved = 0;
    }
    CloseHandle(overlapped.hEvent);
    return moved;
}

bool WriteAll(HANDLE pipe, QByteArray bytes, const QDeadlineTimer &deadline) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const std::optional<DWORD> moved =
            Transfer(pipe, true, bytes.data() + written, DWORD(bytes.size() - written), deadline);
        if (!moved || *moved == 0) {
            return false;
        }
        written += *moved;
    }
    return true;
}

HANDLE NewPipeInstance(const std::wstring &name, bool first) {
    // Only the first program of the folder may own the name; remote clients are refused.
    return CreateNamedPipeW(
        name.c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
        PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
}

} // namespace

namespace {

// The running program's end of one later start's instance of the pipe, read as its bytes come.
class PipeConnectionChannel final : public ConnectionChannel {
public:
    explicit PipeConnectionChannel(HANDLE pipe)
        : m_pipe(pipe), m_event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        m_notifier = new QWinEventNotifier(m_event, this);
        connect(m_notifier, &QWinEventNotifier::activated, this, &PipeConnectionChannel::readDone);
    }

    ~PipeConnectionChannel() override {
        // Nothing may wait on the handles once they are closed.
        m_notifier->setEnabled(false);
        if (m_reading) {
            CancelIo(m_pipe);
            DWORD unused = 0;
            GetOverlappedResult(m_pipe, &m_overlapped, &unused, TRUE);
        }
        DisconnectNamedPipe(m_pipe);
        CloseHandle(m_pipe);
        CloseHandle(m_event);
    }

    void read() override {
        ResetEvent(m_event);
        m_overlapped = {};
        m_overlapped.hEvent = m_event;
        // Done at once or later, the event tells.
        if (ReadFile(m_pipe, m_chunk, DWORD(sizeof m_chunk), nullptr, &m_overlapped) ||
            GetLastError() == ERROR_IO_PENDING) {
            m_reading = true;
        } else {
            ended();
        }
    }

    bool write(QByteArrayView bytes) override {
        return WriteAll(m_pipe, bytes.toByteArray(), QDeadlineTimer(SingleInstance::AnswerWaitMs));
    }

private:
    void readDone() {
        m_reading = false;
        DWORD count = 0;
        if (!GetOverlappedResult(m_pipe, &m_overlapped, &count, FALSE) || count == 0) {
            // Gone before the whole request came, or gone after taking the answer.
            ended();
            return;
        }
        arrived(QByteArrayView(m_chunk, qsizetype(count)));
    }

    const HANDLE m_pipe;
    const HANDLE m_event;
    OVERLAPPED m_overlapped{};
    // A read is the system's until it completes, and m_overlapped with it.
    bool m_reading = false;
    char m_chunk[4096];
    QWinEventNotifier *m_notifier = nullptr;
};

// The first program's end of the pipe: an instance awaits the next later start, which gets
// it for a connection of its own while a new instance awaits the one after.
class PipeListener final : public ChannelListener {
public:
    PipeListener(const std::wstring &name, HANDLE pipe, HANDLE connected, Taker take,
                 QObject *parent)
        : ChannelListener(std::move(take), parent), m_name(name), m_pipe(pipe),
          m_connected(connected) {
        m_notifier = new QWinEventNotifier(m_connected, this);
        connect(m_notifier, &QWinEventNotifier::activated, this, &PipeListener::laterStartCame);
        awaitLaterStart();
    }

    ~PipeListener() override {
        m_notifier->setEnabled(false);
        if (m_waiting) {
            CancelIo(m_pipe);
            DWORD unused = 0;
            GetOverlappedResult(m_pipe, &m_connecting, &unused, TRUE);
        }
        if (m_pipe != INVALID_HANDLE_VALUE) {
            CloseHandle(m_pipe);
        }
        CloseHandle(m_connected);
    }

private:
    void laterStartCame() {
        DWORD unused = 0;
        const bool connected =
            !m_waiting || GetOverlappedResult(m_pipe, &m_connecting, &unused, FALSE);
        m_waiting = false;
        if (!connected) {
            DisconnectNamedPipe(m_pipe);
            awaitLaterStart();
            return;
        }
        // The start's closing says it has read the answer, which disconnecting earlier would
        // throw away.
        hand(new PipeConnectionChannel(m_pipe), LaterStartConnection::AfterAnswer::Linger);
        m_pipe = NewPipeInstance(m_name, false);
        if (m_pipe != INVALID_HANDLE_VALUE) {
            awaitLaterStart();
        }
    }

    void awaitLaterStart() {
        for (;;) {
            ResetEvent(m_connected);
            m_connecting = {};
            m_connecting.hEvent = m_connected;
            const DWORD error = ConnectNamedPipe(m_pipe, &m_connecting) ? 0 : GetLastError();
            if (error == ERROR_IO_PENDING) {
                m_waiting = true;
            } else if (error == 0 || error == ERROR_PIPE_CONNECTED) {
                // It connected between two waits.
                SetEvent(m_connected);
            } else if (error == ERROR_NO_DATA) {
                // It came and went already.
                DisconnectNamedPipe(m_pipe);
                continue;
            }
            return;
        }
    }

    const std::wstring m_name;
    HANDLE m_pipe;
    HANDLE m_connected;
    OVERLAPPED m_connecting{};
    // A connection is awaited, so m_connecting is the system's until it completes.
    bool m_waiting = false;
    QWinEventNotifier *m_notifier = nullptr;
};

} // namespace

QString SingleInstance::ChannelName(const QString &folderKey, const QString &) {
    return QStringLiteral("vantorel-") + folderKey;
}

QString SingleInstance::channelAddress() const {
    return QString::fromStdWString(PipeName(m_channelName));
}

// The pipe is named after the folder: a later start needs nothing from the lock file.
std::optional<QString> SingleInstance::reachableChannel(const std::optional<QString> &noted) const {
    return noted ? std::optional<QString>(channelAddress()) : std::nullopt;
}

ChannelListener *SingleInstance::OpenListener(const QString &channelName,
                                              ChannelListener::Taker take, QObject *parent) {
    const std::wstring name = PipeName(channelName);
    const HANDLE pipe = NewPipeInstance(name, true);
    if (pipe == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    const HANDLE connected = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!connected) {
        CloseHandle(pipe);
        return nullptr;
    }
    return new PipeListener(name, pipe, connected, std::move(take), parent);
}

namespace {

// A later start's end of the pipe.
class PipeChannel final : public HandOverChannel {
public:
    explicit PipeChannel(HANDLE pipe) : m_pipe(pipe) {}
    ~PipeChannel() override { CloseHandle(m_pipe); }

    bool write(QByteArrayView bytes, const QDeadlineTimer &deadline) override {
        return WriteAll(m_pipe, bytes.toByteArray(), deadline);
    }

    qsizetype read(char *buffer, qsizetype size, const QDeadlineTimer &deadline) override {
        const std::optional<DWORD> count = Transfer(m_pipe, false, buffer, DWORD(size), deadline);
        return count ? qsizetype(*count) : qsizetype(-1);
    }

private:
    const HANDLE m_pipe;
};

} // namespace

std::unique_ptr<HandOverChannel>
SingleInstance::connectToFirst(const QDeadlineTimer &deadline) const {
    // The user started this program, so it may hand the foreground on to the first one.
    AllowSetForegroundWindow(ASFW_ANY);
    const std::wstring name = PipeName(m_channelName);
    const HANDLE pipe = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (pipe != INVALID_HANDLE_VALUE) {
        return std::make_unique<PipeChannel>(pipe);
    }
    // Busy while the first program serves another start; missing until it listens.
    if (GetLastError() == ERROR_PIPE_BUSY) {
        WaitNamedPipeW(name.c_str(), DWORD(std::max<qint64>(deadline.remainingTime(), 1)));
    } else {
        QThread::msleep(RetryPauseMs);
    }
    return nullptr;
}
