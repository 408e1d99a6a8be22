// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 2> TerminationSignalNumbers{SIGTERM, SIGINT};

// A signal handler may do next to nothing: it passes the number on through a socket that
// the event loop watches. The handler can reach no object, so the write end is file-wide.
int g_writeEnd = -1;

// A hang-up of the terminal that started the program is no end of it: the program has a window,
// or an action to wait for, or both. Caught rather than ignored, since an ignored signal would
// stay ignored in the commands the program starts. What went to the terminal goes nowhere from
// now on, so that a command that writes there does not fail on a terminal that is gone. A terminal
// hung up no longer says that it is one: the streams on a terminal are noted before.
constexpr std::array<int, 3> StandardStreams{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
std::array<bool, 3> g_onTerminal{};

void OnHangUp(int) {
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing < 0) {
        return;
    }
    for (std::size_t index = 0; index < StandardStreams.size(); ++index) {
        if (g_onTerminal[index]) {
            ::dup2(nothing, StandardStreams[index]);
        }
    }
    ::close(nothing);
}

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
    for (std::size_t index = 0; index < StandardStreams.size(); ++index) {
        g_onTerminal[index] = ::isatty(StandardStreams[index]) != 0;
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

bool TerminationSignals::pending() const {
    pollfd waiting{m_readEnd, POLLIN, 0};
    return m_readEnd >= 0 && ::poll(&waiting, 1, 0) > 0;
}

void TerminationSignals::readSignal() {
    unsigned char number = 0;
    if (::read(m_readEnd, &number, 1) == 1) {
        Q_EMIT received(number);
    }
}
