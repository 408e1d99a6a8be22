// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/LocalTimeStream.h"

// Stores a LocalTime as seven 32-bit integers and reads it back; nothing in the stream marks the
// parts, so both operators must list them in the same order.
QDataStream &operator<<(QDataStream &stream, const LocalTime &time) {
    return stream << qint32(time.year) << qint32(time.month) << qint32(time.day)
                  << qint32(time.hour) << qint32(time.minute) << qint32(time.second)
                  << qint32(time.utcOffset);
}

QDataStream &operator>>(QDataStream &stream, LocalTime &time) {
    for (int *part : {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second,
                      &time.utcOffset}) {
        // Reading into a qint32 matches the width each part was written with.
        qint32 value = 0;
        stream >> value;
        *part = value;
    }
    return stream;
}
