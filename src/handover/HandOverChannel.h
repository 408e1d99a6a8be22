// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QDeadlineTimer>

// A later start's end of the channel to the folder's running program: a local socket, or a
// named pipe on Windows. SingleInstance::connectToFirst opens it; each call waits at most until
// the deadline, so that a program at the other end that hangs does not hang this one.
class HandOverChannel {
public:
    HandOverChannel() = default;
    HandOverChannel(const HandOverChannel &) = delete;
    HandOverChannel &operator=(const HandOverChannel &) = delete;
    virtual ~HandOverChannel() = default;

    virtual bool write(QByteArrayView bytes, const QDeadlineTimer &deadline) = 0;
    // The byte count, 0 when the other end has closed, -1 at the deadline or on a failure.
    virtual qsizetype read(char *buffer, qsizetype size, const QDeadlineTimer &deadline) = 0;
};
