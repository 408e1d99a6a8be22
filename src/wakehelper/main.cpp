// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// vantorel-wake: holds the system's alarm clock for Vantorel, which may lack the capability to
// set it (CAP_WAKE_ALARM) that this program is given. It reads moments from its input, one a
// line, in seconds since 1970 (UTC), sets the alarm for each in place of the one before, and
// answers each with "set", or "refused <errno> <reason>". It holds nothing else, reads no
// environment, and ends with the end of its input or of the program that started it.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// A moment as the program writes it: digits only, and within what time_t holds.
bool ReadMoment(const char *line, time_t &moment) {
    char *end = nullptr;
    errno = 0;
    const long long value = std::strtoll(line, &end, 10);
    if (end == line || errno != 0 || value <= 0 || (*end != '\n' && *end != '\0')) {
        return false;
    }
    moment = time_t(value);
    return true;
}

void Answer(const char *text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void Refuse(int error) {
    std::printf("refused %d %s\n", error, std::strerror(error));
    std::fflush(stdout);
}

} // namespace

int main() {
    // Ends with the program that started it, also where that ended before this line.
    const pid_t parent = getppid();
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) {
        return 1;
    }
    int timer = -1;
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        time_t moment = 0;
        if (!ReadMoment(line, moment)) {
            Refuse(EINVAL);
            continue;
        }
        if (timer < 0) {
            timer = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC);
            if (timer < 0) {
                Refuse(errno);
                continue;
            }
        }
        itimerspec due{};
        due.it_value.tv_sec = moment;
        if (timerfd_settime(timer, TFD_TIMER_ABSTIME, &due, nullptr) != 0) {
            Refuse(errno);
            continue;
        }
        Answer("set\n");
    }
    return 0;
}
