// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handover/LaterStartRequest.h"

#include "handover/ExitStatus.h"

#include <QDataStream>
#include <QtEndian>

#include <algorithm>

namespace LaterStartRequest {

namespace {

// Turns requests and answers into length-prefixed frames and back. Both Encode overloads go
// through Written, which serialises the fields and has Framed put the length in front; on the way
// in, FrameReader strips the length and gathers the body, which the decoders run through
// ReadWhole. The stream carries no field names, so both directions must keep the same field order,
// types and QDataStream version.
constexpr qsizetype LengthBytes = 4;

QByteArray Framed(const QByteArray &body) {
    QByteArray frame(LengthBytes, '\0');
    // A body of 300 bytes gets 00 00 01 2C in front of it.
    qToBigEndian(quint32(body.size()), frame.data());
    return frame + body;
}

template <typename Write> QByteArray Written(const Write &write) {
    QByteArray body;
    QDataStream writer(&body, QIODevice::WriteOnly);
    writer.setVersion(QDataStream::Qt_6_0);
    write(writer);
    return Framed(body);
}

// The message read by `read` when it takes the whole body and nothing else.
template <typename Message, typename Read>
std::optional<Message> ReadWhole(const QByteArray &body, const Read &read) {
    QDataStream reader(body);
    reader.setVersion(QDataStream::Qt_6_0);
    Message message;
    read(reader, message);
    // A body cut short leaves the status at an error, while one with a byte too many reads well
    // but is not at its end; both are turned down.
    if (reader.status() != QDataStream::Ok || !reader.atEnd()) {
        return std::nullopt;
    }
    return message;
}

} // namespace

Answer Unreadable() {
    return {ExitStatus::Refused,
            QStringLiteral("The running Vantorel could not read the request.")};
}

QByteArray Encode(const Request &request) {
    return Written([&request](QDataStream &writer) {
        writer << request.issuedAt << request.answerDeadline << request.options
               << quint8(request.showsWindow ? 1 : 0);
    });
}

QByteArray Encode(const Answer &answer) {
    return Written(
        [&answer](QDataStream &writer) { writer << qint32(answer.exitStatus) << answer.text; });
}

std::optional<Request> DecodeRequest(const QByteArray &body) {
    return ReadWhole<Request>(body, [](QDataStream &reader, Request &request) {
        // A length beyond what the body holds makes no room for it: Qt reads in steps.
        reader >> request.issuedAt >> request.answerDeadline >> request.options;
        // One byte, 0 or 1, so that a request read encodes back to the bytes it came in.
        quint8 showsWindow = 0;
        reader >> showsWindow;
        if (showsWindow > 1) {
            reader.setStatus(QDataStream::ReadCorruptData);
        }
        request.showsWindow = showsWindow == 1;
    });
}

std::optional<Answer> DecodeAnswer(const QByteArray &body) {
    return ReadWhole<Answer>(body, [](QDataStream &reader, Answer &answer) {
        qint32 exitStatus = 0;
        reader >> exitStatus >> answer.text;
        answer.exitStatus = exitStatus;
    });
}

std::optional<Answer>
ReceiveAnswer(const std::function<qsizetype(char *buffer, qsizetype size)> &receive) {
    FrameReader reader;
    char chunk[4096];
    while (reader.state() == FrameReader::State::Incomplete) {
        const qsizetype count = receive(chunk, qsizetype(sizeof chunk));
        // A close, a failure or a timeout in mid-frame drops the part already gathered.
        if (count <= 0) {
            return std::nullopt;
        }
        reader.take(QByteArrayView(chunk, count));
    }
    if (reader.state() != FrameReader::State::Complete) {
        return std::nullopt;
    }
    return DecodeAnswer(reader.body());
}

// Works in two phases that share m_bytes: while m_length is negative it gathers the length,
// afterwards the body. Once the state has left Incomplete, further bytes change nothing.
FrameReader::State FrameReader::take(QByteArrayView bytes) {
    if (m_state != State::Incomplete) {
        return m_state;
    }
    if (m_length < 0) {
        // With pieces of 3 and then 10 bytes, the first leaves one length byte wanted; the second
        // supplies it and its other 9 bytes go on to the body.
        const qsizetype wanted = LengthBytes - m_bytes.size();
        m_bytes.append(bytes.first(std::min(wanted, bytes.size())));
        bytes = bytes.sliced(std::min(wanted, bytes.size()));
        if (m_bytes.size() < LengthBytes) {
            return m_state;
        }
        const quint32 length = qFromBigEndian<quint32>(m_bytes.constData());
        m_bytes.clear();
        // Checked before the reserve below, so an announced length cannot claim more memory than
        // MaxBytes: 65536 is accepted, 65537 is not.
        if (length > quint32(MaxBytes)) {
            m_state = State::TooLong;
            return m_state;
        }
        m_length = qsizetype(length);
        m_bytes.reserve(m_length);
    }
    // Whatever follows the frame is no part of it.
    m_bytes.append(bytes.first(std::min(m_length - m_bytes.size(), bytes.size())));
    // Reached in the same call that completes the length, so a frame of length 0 is complete at
    // once, with an empty body.
    if (m_bytes.size() == m_length) {
        m_state = State::Complete;
    }
    return m_state;
}

} // namespace LaterStartRequest
