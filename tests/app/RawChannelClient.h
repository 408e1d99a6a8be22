// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

// A connection to the first program's channel, as a later start makes it, for a test to say
// what it likes; it never blocks, so the first program may serve it on the test's own thread.
class RawChannelClient {
public:
    explicit RawChannelClient(const QString &address) {
#ifdef Q_OS_WIN
        // The first program offers the next instance of its pipe once its event loop has seen
        // the last one taken, so a busy pipe is tried again while the loop turns.
        const std::wstring name = address.toStdWString();
        // connected() tells how it went.
        [[maybe_unused]] const bool settled = QTest::qWaitFor(
            [this, &name] {
                m_pipe = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
                return m_pipe != INVALID_HANDLE_VALUE || GetLastError() != ERROR_PIPE_BUSY;
            },
            20000);
        m_writing.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
#else
        sockaddr_un socketAddress{};
        socketAddress.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(address);
        std::memcpy(socketAddress.sun_path, path.constData(),
                    std::min(sizeof socketAddress.sun_path - 1, std::size_t(path.size())));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        m_connected = ::connect(m_socket, reinterpret_cast<const sockaddr *>(&socketAddress),
                                sizeof socketAddress) == 0;
#endif
    }
    ~RawChannelClient() {
#ifdef Q_OS_WIN
        if (m_pipe != INVALID_HANDLE_VALUE) {
            CancelIo(m_pipe);
            CloseHandle(m_pipe);
        }
        CloseHandle(m_writing.hEvent);
#else
        ::close(m_socket);
#endif
    }
    RawChannelClient(const RawChannelClient &) = delete;
    RawChannelClient &operator=(const RawChannelClient &) = delete;

    bool connected() const {
#ifdef Q_OS_WIN
        return m_pipe != INVALID_HANDLE_VALUE;
#else
        return m_connected;
#endif
    }

    // Sends once; what does not fit the channel at once is left to the system to deliver.
    bool send(const QByteArray &bytes) {
        m_sent = bytes;
#ifdef Q_OS_WIN
        return WriteFile(m_pipe, m_sent.constData(), DWORD(m_sent.size()), nullptr, &m_writing) ||
               GetLastError() == ERROR_IO_PENDING;
#else
        return ::send(m_socket, m_sent.constData(), std::size_t(m_sent.size()), MSG_NOSIGNAL) > 0;
#endif
    }

    // What the first program answered so far; closed() once it has closed the connection.
    QByteArray answer() {
#ifdef Q_OS_WIN
        DWORD waiting = 0;
        if (!PeekNamedPipe(m_pipe, nullptr, 0, nullptr, &waiting, nullptr)) {
            m_closed = true;
        } else if (waiting > 0) {
            QByteArray chunk(qsizetype(waiting), '\0');
            OVERLAPPED reading{};
            reading.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
            DWORD count = 0;
            if (ReadFile(m_pipe, chunk.data(), waiting, nullptr, &reading) ||
                GetLastError() == ERROR_IO_PENDING) {
                GetOverlappedResult(m_pipe, &reading, &count, TRUE);
            }
            CloseHandle(reading.hEvent);
            m_answer.append(chunk.left(qsizetype(count)));
        }
#else
        char chunk[64];
        for (;;) {
            const ssize_t count = ::recv(m_socket, chunk, sizeof chunk, 0);
            if (count <= 0) {
                // A close with bytes of ours still unread arrives as a reset.
                if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
                    m_closed = true;
                }
                break;
            }
            m_answer.append(chunk, count);
        }
#endif
        return m_answer;
    }
    bool closed() {
        answer();
        return m_closed;
    }

private:
#ifdef Q_OS_WIN
    HANDLE m_pipe = INVALID_HANDLE_VALUE;
    // A write larger than the pipe's buffer completes only as the first program reads.
    OVERLAPPED m_writing{};
#else
    int m_socket = -1;
    bool m_connected = false;
#endif
    QByteArray m_sent;
    QByteArray m_answer;
    bool m_closed = false;
};
