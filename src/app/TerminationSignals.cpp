// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 2> TerminationSignalNumbers{SIGTERM, SIGINT};

// A signal handler may do next to nothing: it passes the number on through a socket that
// the event loop watches. The handler can reach no object, so the write end is file-wide.
int g_writeEnd = -1;

// A hang-up of the terminal that started the program is no end of it: the program has a window,
// or an action to wait for, or both. Caught rather than ignored, since an ignored signal would
// stay ignored in the commands the program starts.
void OnHangUp(int) {}

void OnSignal(int signalNumber) {
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &number, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {
    Q_ASSERT(g_writeEnd < 0);
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        return;
    }
    m_readEnd = ends[0];
    g_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // The first signal asks for the closing steps; the next one finds the default again.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : TerminationSignalNumbers) {
        ::sigaction(number, &action, nullptr);
    }
    struct sigaction hangUp {};
    hangUp.sa_handler = OnHangUp;
    sigemptyset(&hangUp.sa_mask);
    hangUp.sa_flags = SA_RESTART;
    ::sigaction(SIGHUP, &hangUp, nullptr);
}

TerminationSignals::~TerminationSignals() {
    for (const int number : TerminationSignalNumbers) {
        ::signal(number, SIG_DFL);
    }
    ::signal(SIGHUP, SIG_DFL);
    if (m_readEnd >= 0) {
        ::close(m_readEnd);
        ::close(g_writeEnd);
        g_writeEnd = -1;
    }
}

void TerminationSignals::readSignal() {
    unsigned char number = 0;
    if (::read(m_readEnd, &number, 1) == 1) {
        Q_EMIT received(number);
    }
}
