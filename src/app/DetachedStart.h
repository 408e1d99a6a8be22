// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// A windowless program of a folder, started by another program and detached from it: in a
// session of its own without a controlling terminal, its standard streams on /dev/null, so that
// neither a terminal that closes nor the program that started it takes it along. It learns its
// job from its environment, and a pipe to the program that started it.
namespace DetachedStart {

enum class Job {
    Arm,  // arm what its command line asks, and report the answer through the pipe
    GoOn, // go on with the run that comes through the pipe
};

struct Order {
    Job job = Job::Arm;
    int descriptor = -1; // its end of the pipe
    qint64 issuedAt = 0; // when the start that asks began, in milliseconds since the epoch
};

// The order this process was started with, if it was started so. Taken out of the environment,
// and the pipe kept from the commands it runs: both are this process's alone.
std::optional<Order> TakeOrder();

// Starts the program file with the arguments (the program's name first) for the job, and returns
// this end of the pipe: the one that reads the report for Arm, the one that writes the run for
// GoOn; -1 when it could not start. Between the fork and the start only calls that are safe
// there are made, so that it may be called while other threads run, and at exit.
int Start(const QByteArray &programFile, const QList<QByteArray> &arguments, Job job,
          qint64 issuedAt);

// Writes all the bytes into the pipe, unless it closes first; whether all went.
bool WriteAll(int descriptor, const QByteArray &bytes);

} // namespace DetachedStart
