// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// What a later start hands the program that runs in its folder, and the answer it gets back.
// Each goes as a frame: the length of its body first (four bytes, most significant first), then
// the body. The program does a request only while its later start still waits for the answer,
// so a later start that gave up never sees it done afterwards.
namespace LaterStartRequest {

// Options of a few tens of kilobytes are plenty; a longer frame is refused unread.
inline constexpr qsizetype MaxBytes = 64 * 1024;

struct Request {
    // The later start's options, parsed and encoded by it: the program that runs takes them as
    // they are.
    QByteArray options;
    // When the later start began, in milliseconds since the epoch: --in counts from there, not
    // from the moment the running program gets to it.
    qint64 issuedAt = 0;
    // Until when the later start waits for the answer, in milliseconds since the epoch.
    qint64 answerDeadline = 0;
    // The later start can show the window: a program without one hands its run over to it.
    bool showsWindow = false;

    friend bool operator==(const Request &, const Request &) = default;
};

// What became of a request: the later start's exit status, and what the running program says
// of it in its language (empty when there is nothing to say).
struct Answer {
    int exitStatus = 0;
    QString text;

    friend bool operator==(const Answer &, const Answer &) = default;
};

// The answer to bytes that are no request, or too many.
Answer Unreadable();

QByteArray Encode(const Request &request);
QByteArray Encode(const Answer &answer);
// Empty when the body holds no message of that kind, or more than it.
std::optional<Request> DecodeRequest(const QByteArray &body);
std::optional<Answer> DecodeAnswer(const QByteArray &body);

// Reads one answer frame from what `receive` puts into the buffer it is given, its count of bytes
// returned, 0 or less once nothing more comes; none when no whole answer comes.
std::optional<Answer>
ReceiveAnswer(const std::function<qsizetype(char *buffer, qsizetype size)> &receive);

// Takes one frame as its bytes arrive, in pieces of any size, looking at each byte once.
class FrameReader {
public:
    enum class State { Incomplete, Complete, TooLong };

    State take(QByteArrayView bytes);
    State state() const { return m_state; }
    // Valid once the frame is complete.
    const QByteArray &body() const { return m_bytes; }

private:
    QByteArray m_bytes;
    qsizetype m_length = -1; // of the body, once the four bytes of its length are in
    State m_state = State::Incomplete;
};

} // namespace LaterStartRequest
