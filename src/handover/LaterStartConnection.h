// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handover/LaterStartRequest.h"

#include <QByteArrayView>
#include <QObject>

#include <functional>

class QTimer;
class SingleInstance;

// The running program's end of one later start's connection: the socket's or the pipe's. It
// reads on request and hands each piece to `arrived`, or tells `ended` that the start has gone
// or the channel failed; it never waits.
class ConnectionChannel : public QObject {
public:
    std::function<void(QByteArrayView)> arrived;
    std::function<void()> ended;

    // Asks for the next piece.
    virtual void read() = 0;
    // Writes the whole answer; false when it cannot.
    virtual bool write(QByteArrayView bytes) = 0;
};

// One later start, read as its bytes arrive and never waited for: any number of starts, silent
// or slow ones among them, leave the window and each other alone. The request goes to the
// program once whole; its answer goes back, and the connection goes. A start that has not said
// all in time, or has stopped waiting, is let go.
class LaterStartConnection final : public QObject {
public:
    // Where the other end's closing tells that it has read the answer (a pipe, which
    // disconnecting would empty), the connection lingers until then.
    enum class AfterAnswer { Go, Linger };

    // Takes the channel as its child.
    LaterStartConnection(ConnectionChannel *channel, AfterAnswer afterAnswer,
                         SingleInstance &instance, QObject *parent);

    // Whether it still waits for its start to say all: nothing is lost by letting it go.
    bool isIdle() const;

private:
    void take(QByteArrayView piece);
    void answer(const LaterStartRequest::Answer &answer);
    void finish();

    ConnectionChannel *const m_channel;
    const AfterAnswer m_afterAnswer;
    SingleInstance &m_instance;
    LaterStartRequest::FrameReader m_reader;
    QTimer *m_deadline = nullptr;
    bool m_answered = false;
    bool m_finished = false;
};
