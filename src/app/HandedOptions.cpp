// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HandedOptions.h"

#include "datetime/LocalTimeStream.h"

#include <QDataStream>

namespace {

// Each part is cast to a fixed width, so the layout stays at twelve bytes whatever integer types
// TimeOfDay uses; the reader takes the parts in the same order.
QDataStream &operator<<(QDataStream &stream, const TimeOfDay &time) {
    return stream << qint32(time.hour) << qint32(time.minute) << qint32(time.second);
}

QDataStream &operator>>(QDataStream &stream, TimeOfDay &time) {
    qint32 hour = 0, minute = 0, second = 0;
    stream >> hour >> minute >> second;
    time = {hour, minute, second};
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const WatchedProgram &program) {
    return stream << program.pid << program.name;
}

QDataStream &operator>>(QDataStream &stream, WatchedProgram &program) {
    return stream >> program.pid >> program.name;
}

QDataStream &operator<<(QDataStream &stream, const WeeklySchedule &schedule) {
    return stream << quint32(schedule.days) << schedule.time;
}

// The days pass through a local of the width that was written, so the field's own type does not
// decide how many bytes are read.
QDataStream &operator>>(QDataStream &stream, WeeklySchedule &schedule) {
    quint32 days = 0;
    stream >> days >> schedule.time;
    schedule.days = days;
    return stream;
}

QDataStream &operator<<(QDataStream &stream, ControlCommand command) {
    return stream << quint8(command);
}

QDataStream &operator>>(QDataStream &stream, ControlCommand &command) {
    quint8 value = 0;
    stream >> value;
    // Skip is the highest value let through. A larger byte marks the stream corrupt, which makes
    // DecodeHandedOptions return nothing; a command added after Skip would be turned down here
    // until this bound moves.
    if (value > quint8(ControlCommand::Skip)) {
        stream.setStatus(QDataStream::ReadCorruptData);
    }
    command = ControlCommand(value);
    return stream;
}

// A presence flag of one byte comes first and the value follows only when there is one: an empty
// TimeOfDay takes one byte, a set one thirteen.
template <typename Value>
QDataStream &operator<<(QDataStream &stream, const std::optional<Value> &value) {
    stream << bool(value);
    return value ? stream << *value : stream;
}

template <typename Value>
QDataStream &operator>>(QDataStream &stream, std::optional<Value> &value) {
    bool present = false;
    stream >> present;
    // Emptied first, so that a target that already held a value ends up empty when the flag says
    // there is none.
    value.reset();
    if (present) {
        Value read{};
        stream >> read;
        value = read;
    }
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const StartRequest &request) {
    // Every part of the request travels: a part added to it breaks this binding until it is
    // written here, and read below, too.
    const auto &[eventTime, delaySeconds, actionName, start, timeOfDay, afterProgram, wake,
                 schedule] = request;
    return stream << eventTime << delaySeconds << actionName << start << timeOfDay << afterProgram
                  << wake << schedule;
}

// The stream carries no field names, so this order must match the writer's exactly.
QDataStream &operator>>(QDataStream &stream, StartRequest &request) {
    auto &[eventTime, delaySeconds, actionName, start, timeOfDay, afterProgram, wake, schedule] =
        request;
    return stream >> eventTime >> delaySeconds >> actionName >> start >> timeOfDay >>
           afterProgram >> wake >> schedule;
}

} // namespace

QByteArray EncodeHandedOptions(const CommandLineOptions &options) {
    QByteArray bytes;
    QDataStream writer(&bytes, QIODevice::WriteOnly);
    // Both ends pin the same stream version, so two builds with different Qt releases still agree
    // on the bytes.
    writer.setVersion(QDataStream::Qt_6_0);
    writer << options.request << options.control;
    return bytes;
}

std::optional<CommandLineOptions> DecodeHandedOptions(const QByteArray &bytes) {
    QDataStream reader(bytes);
    reader.setVersion(QDataStream::Qt_6_0);
    CommandLineOptions options;
    reader >> options.request >> options.control;
    // Both checks are needed: bytes that end early spoil the status, while one byte too many
    // leaves it Ok and shows only in atEnd().
    if (reader.status() != QDataStream::Ok || !reader.atEnd()) {
        return std::nullopt;
    }
    return options;
}
