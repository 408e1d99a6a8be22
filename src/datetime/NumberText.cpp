// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

QString NumberText(qint64 value, int minimumDigits) {
    return QString::number(value).rightJustified(minimumDigits, u'0');
}

QString TwoDecimalText(double value) {
    // std::to_chars rounds an exact tie such as 0.125 to the even digit as printf
    // does, where QString::number would round it up; and it ignores the locale.
    constexpr int longestIntegerPart = std::numeric_limits<double>::max_exponent10 + 1;
    std::array<char, longestIntegerPart + sizeof("-.00")> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 2);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

qint32 IntegerValue(QStringView text) {
    qsizetype position = 0;
    while (position < text.size() && text[position].isSpace()) {
        ++position;
    }
    bool negative = false;
    if (position < text.size() && (text[position] == u'+' || text[position] == u'-')) {
        negative = text[position] == u'-';
        ++position;
    }
    // Accumulating the magnitude in 64 bits and stopping once it has left the
    // 32-bit range keeps every step free of overflow.
    constexpr qint64 beyondRange = qint64{std::numeric_limits<qint32>::max()} + 2;
    qint64 magnitude = 0;
    for (; position < text.size() && text[position] >= u'0' && text[position] <= u'9'; ++position) {
        magnitude = std::min(magnitude * 10 + (text[position].unicode() - u'0'), beyondRange);
    }
    const qint64 value = negative ? -magnitude : magnitude;
    return static_cast<qint32>(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                                  std::numeric_limits<qint32>::max()));
}
