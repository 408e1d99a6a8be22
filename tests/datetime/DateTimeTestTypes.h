// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldEntry.h"
#include "datetime/FieldTexts.h"
#include "datetime/LocalTime.h"
#include "datetime/TimeText.h"
#include "support/SessionInput.h"

#include <QMetaType>
#include <QStringList>
#include <QTest>

Q_DECLARE_METATYPE(FieldVerdict::Kind)

// Failing comparisons print the time rather than only saying that it differs.
inline char *toString(const LocalTime &time) {
    return QTest::toString(NowText(QStringLiteral("datetime"), time));
}

// Six field texts written as one list, year first, so a table row reads like the window.
inline FieldTexts FieldTextsFrom(const QStringList &texts) {
    FieldTexts fields;
    for (const Field field : AllFields) {
        fields[field] = texts.at(static_cast<qsizetype>(field));
    }
    return fields;
}
