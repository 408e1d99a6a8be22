#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// What a later start hands the program that runs in its folder: its length first (four bytes,
// most significant first), then the moment until which the later start waits for the answer
// (milliseconds since the epoch), then its arguments. The program does a request only before
// that moment, so a later start that gave up never sees it done afterwards.
namespace LaterStartRequest {

// Arguments of a few tens of kilobytes are plenty; more is refused unread.
inline constexpr qsizetype MaxBytes = 64 * 1024;
// The running program's answers: done, or refused as too long or unreadable.
inline constexpr char Done = '\n';
inline constexpr char Refused = '!';

QByteArray Encode(const QStringList &arguments, qint64 answerDeadline);

// Takes a request as its bytes arrive, in pieces of any size, looking at each byte once.
class Reader {
public:
    enum class State { Incomplete, Complete, Refused };

    State take(QByteArrayView bytes);
    State state() const { return m_state; }
    // Valid once the request is complete.
    const QStringList &arguments() const { return m_arguments; }
    qint64 answerDeadline() const { return m_answerDeadline; }

private:
    void decode();

    QByteArray m_bytes;
    qsizetype m_length = -1; // of the part after the length, once its four bytes are in
    State m_state = State::Incomplete;
    QStringList m_arguments;
    qint64 m_answerDeadline = 0;
};

} // namespace LaterStartRequest
