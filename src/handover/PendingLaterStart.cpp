// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handover/PendingLaterStart.h"

#include <QDateTime>

#include <algorithm>

// Weighs a request's deadline against the clock and passes its beginning and its answer on as
// signals.
PendingLaterStart::PendingLaterStart(LaterStartRequest::Request request, QObject *parent)
    : QObject(parent), m_request(std::move(request)) {}

bool PendingLaterStart::begin() {
    // A deadline 3000 ms away is already too near; 3001 ms is enough.
    if (QDateTime::currentMSecsSinceEpoch() + DoingMarginMs >= m_request.answerDeadline) {
        return false;
    }
    Q_EMIT begun();
    return true;
}

int PendingLaterStart::timeLeftToBeginMs(int atMost) const {
    // Clamped in 64 bits before narrowing; an overdue request gives 0.
    return int(std::clamp<qint64>(
        m_request.answerDeadline - DoingMarginMs - QDateTime::currentMSecsSinceEpoch(), 0, atMost));
}

void PendingLaterStart::answer(const LaterStartRequest::Answer &answer) {
    Q_EMIT answered(answer);
}
