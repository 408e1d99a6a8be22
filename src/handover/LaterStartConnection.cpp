// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handover/LaterStartConnection.h"

#include "handover/SingleInstance.h"

#include <QTimer>

// Runs one connection as a chain of callbacks: take asks for another piece until the reader has
// its frame, then gives the body to SingleInstance::handOver, whose callback comes back into
// answer. One single-shot timer bounds each phase in turn: the request's arrival, the wait for the
// program, then the lingering. The ways out lead through finish, and the two flags keep late
// callbacks from acting twice.
LaterStartConnection::LaterStartConnection(ConnectionChannel *channel, AfterAnswer afterAnswer,
                                           SingleInstance &instance, QObject *parent)
    : QObject(parent), m_channel(channel), m_afterAnswer(afterAnswer), m_instance(instance) {
    m_channel->setParent(this);
    m_channel->arrived = [this](QByteArrayView piece) {
        take(piece);
    };
    m_channel->ended = [this] {
        finish();
    };
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &LaterStartConnection::finish);
    m_deadline->start(m_instance.answerWaitMs());
    m_channel->read();
}

bool LaterStartConnection::isIdle() const {
    return m_reader.state() == LaterStartRequest::FrameReader::State::Incomplete;
}

void LaterStartConnection::take(QByteArrayView piece) {
    if (m_finished) {
        return;
    }
    if (m_answered) {
        // The rest of a refused request: going now would throw the answer away unread, so it
        // is read and dropped until the start goes or its deadline comes.
        m_channel->read();
        return;
    }
    if (m_reader.take(piece) == LaterStartRequest::FrameReader::State::Incomplete) {
        m_channel->read();
        return;
    }
    // Ends the wait for bytes only; handOver starts this same timer again with the time the
    // request may still wait to be begun.
    m_deadline->stop();
    if (m_reader.state() != LaterStartRequest::FrameReader::State::Complete) {
        answer(LaterStartRequest::Unreadable());
        return;
    }
    m_instance.handOver(m_reader.body(), this, m_deadline,
                        [this](const LaterStartRequest::Answer &given) { answer(given); });
}

void LaterStartConnection::answer(const LaterStartRequest::Answer &answer) {
    if (m_finished) {
        return;
    }
    // Set before the next read is asked for, so that take drops whatever still arrives.
    m_answered = true;
    if (m_afterAnswer == AfterAnswer::Linger) {
        m_deadline->start(m_instance.answerWaitMs());
    }
    if (!m_channel->write(LaterStartRequest::Encode(answer)) || m_afterAnswer == AfterAnswer::Go) {
        finish();
        return;
    }
    m_channel->read();
}

void LaterStartConnection::finish() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    m_deadline->stop();
    // Deferred because finish can run inside a callback of the channel, a child that would be
    // destroyed with this object while still calling.
    deleteLater();
}
