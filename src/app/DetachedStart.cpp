// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DetachedStart.h"

#include <QtGlobal>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Starts a program detached from the terminal and joined to its starter by one pipe. Start writes
// the job, the pipe's descriptor and the time of issue into an environment variable, and TakeOrder
// reads them back in the started program. For Job::Arm the starter keeps the reading end,
// otherwise the writing end. WriteAll sends bytes through such a descriptor.
extern char **environ;

namespace DetachedStart {

namespace {

constexpr char OrderVariable[] = "VANTOREL_WINDOWLESS";
// The pipe's end takes this number in the started program.
constexpr int OrderDescriptor = 3;

const char *JobName(Job job) {
    return job == Job::Arm ? "arm" : "go-on";
}

} // namespace

std::optional<Order> TakeOrder() {
    const char *text = std::getenv(OrderVariable);
    if (text == nullptr) {
        return std::nullopt;
    }
    // "arm:3:250" gives Job::Arm, descriptor 3 and issue time 250. The text is copied before the
    // variable is removed, which keeps later child processes from inheriting the order.
    const QByteArrayList parts = QByteArray(text).split(':');
    ::unsetenv(OrderVariable);
    if (parts.size() != 3) {
        return std::nullopt;
    }
    Order order;
    order.job = parts[0] == JobName(Job::Arm) ? Job::Arm : Job::GoOn;
    bool read = false;
    order.descriptor = parts[1].toInt(&read);
    order.issuedAt = parts[2].toLongLong();
    // Only a pipe can be the one a start of the program made.
    struct stat descriptor {};
    // Any job but "arm" was read as GoOn above, so the name is checked here. Close-on-exec keeps
    // the pipe from leaking into programs started later.
    if (!read || (parts[0] != JobName(Job::Arm) && parts[0] != JobName(Job::GoOn)) ||
        ::fstat(order.descriptor, &descriptor) != 0 || !S_ISFIFO(descriptor.st_mode) ||
        ::fcntl(order.descriptor, F_SETFD, FD_CLOEXEC) != 0) {
        return std::nullopt;
    }
    return order;
}

int Start(const QByteArray &programFile, const QList<QByteArray> &arguments, Job job,
          qint64 issuedAt) {
    // Everything the started program gets is made before the fork.
    std::vector<char *> argv;
    for (const QByteArray &argument : arguments) {
        argv.push_back(const_cast<char *>(argument.constData()));
    }
    argv.push_back(nullptr);
    const std::string order = std::string(OrderVariable) + '=' + JobName(job) + ':' +
                              std::to_string(OrderDescriptor) + ':' + std::to_string(issuedAt);
    std::vector<char *> environment;
    const std::size_t nameLength = std::strlen(OrderVariable);
    for (char **entry = environ; *entry != nullptr; ++entry) {
        // The test for "=" spares variables whose names merely begin the same way.
        if (std::strncmp(*entry, OrderVariable, nameLength) != 0 || (*entry)[nameLength] != '=') {
            environment.push_back(*entry);
        }
    }
    environment.push_back(const_cast<char *>(order.c_str()));
    environment.push_back(nullptr);

    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        return -1;
    }
    const int ownEnd = job == Job::Arm ? ends[0] : ends[1];
    const int itsEnd = job == Job::Arm ? ends[1] : ends[0];
    const pid_t leader = ::fork();
    if (leader == 0) {
        // The session's leader only starts the program, which then cannot take a terminal.
        ::setsid();
        if (::fork() != 0) {
            ::_exit(0);
        }
        // dup2 onto the same number would leave close-on-exec set, and the pipe would be lost at
        // execve.
        if (itsEnd == OrderDescriptor) {
            ::fcntl(itsEnd, F_SETFD, 0);
        } else {
            ::dup2(itsEnd, OrderDescriptor);
        }
        const int nothing = ::open("/dev/null", O_RDWR);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            ::dup2(nothing, stream);
        }
        if (nothing > STDERR_FILENO) {
            ::close(nothing);
        }
        // A blocked signal would stay blocked across execve.
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve(programFile.constData(), argv.data(), environment.data());
        ::_exit(127);
    }
    ::close(itsEnd);
    if (leader < 0) {
        ::close(ownEnd);
        return -1;
    }
    int status = 0;
    // Collects the short-lived leader so that no zombie remains.
    while (::waitpid(leader, &status, 0) < 0 && errno == EINTR) {
    }
    // The caller owns this descriptor and has to close it.
    return ownEnd;
}

bool WriteAll(int descriptor, const QByteArray &bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count =
            ::write(descriptor, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        // A write may take only part of the bytes; the next one continues from there.
        written += count;
    }
    return true;
}

} // namespace DetachedStart
