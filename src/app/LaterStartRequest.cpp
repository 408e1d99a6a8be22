/*
 * Frames a request as a length and a body, and puts it together again from pieces of any size.
 * Reader::take() gathers the length, then the body, and calls decode() once the last byte is in.
 * From then on the state is final, and further bytes are ignored.
 */
#include "app/LaterStartRequest.h"

#include <QDataStream>
#include <QtEndian>

#include <algorithm>

namespace LaterStartRequest {

namespace {

constexpr qsizetype LengthBytes = 4;

} // namespace

QByteArray Encode(const QStringList &arguments, qint64 answerDeadline) {
    QByteArray body;
    QDataStream writer(&body, QIODevice::WriteOnly);
    writer.setVersion(QDataStream::Qt_6_0);
    writer << answerDeadline << arguments;
    QByteArray request(LengthBytes, '\0');
    qToBigEndian(quint32(body.size()), request.data());
    return request + body;
}

Reader::State Reader::take(QByteArrayView bytes) {
    if (m_state != State::Incomplete) {
        return m_state;
    }
    if (m_length < 0) {
        // The length itself may arrive split: with three of its bytes in, only one is taken from
        // this piece and the rest goes on to the body.
        const qsizetype wanted = LengthBytes - m_bytes.size();
        m_bytes.append(bytes.first(std::min(wanted, bytes.size())));
        bytes = bytes.sliced(std::min(wanted, bytes.size()));
        if (m_bytes.size() < LengthBytes) {
            return m_state;
        }
        const quint32 length = qFromBigEndian<quint32>(m_bytes.constData());
        // Checked before the reserve below, so the sender's number cannot claim more memory than
        // MaxBytes.
        if (length > quint32(MaxBytes)) {
            m_state = State::Refused;
            return m_state;
        }
        m_length = qsizetype(length);
        m_bytes.clear();
        m_bytes.reserve(m_length);
    }
    // Whatever follows the request is no part of it.
    m_bytes.append(bytes.first(std::min(m_length - m_bytes.size(), bytes.size())));
    // A length of zero gets here at once, and decode() refuses the empty body.
    if (m_bytes.size() == m_length) {
        decode();
    }
    return m_state;
}

// Reads the list by hand, count first and then the strings, as Encode's stream wrote it, so that
// the count can be checked before it is used.
void Reader::decode() {
    QDataStream reader(m_bytes);
    reader.setVersion(QDataStream::Qt_6_0);
    quint32 count = 0;
    reader >> m_answerDeadline >> count;
    // Each argument takes four bytes at least; a larger count is no request of ours, and must
    // not make room for billions of arguments either.
    if (count > quint32(m_bytes.size() / 4)) {
        reader.setStatus(QDataStream::ReadCorruptData);
    }
    for (quint32 index = 0; index < count && reader.status() == QDataStream::Ok; ++index) {
        QString argument;
        reader >> argument;
        m_arguments.append(argument);
    }
    m_state =
        reader.status() == QDataStream::Ok && reader.atEnd() ? State::Complete : State::Refused;
    m_bytes.clear();
}

} // namespace LaterStartRequest
