// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RequestAnswers.h"

#include "handover/ExitStatus.h"

#include <QDateTime>

#include <algorithm>

StartRequest CountedFrom(StartRequest request, qint64 issuedAt) {
    if (request.delaySeconds) {
        const qint64 passedMs = std::max<qint64>(0, QDateTime::currentMSecsSinceEpoch() - issuedAt);
        request.delaySeconds = std::max<qint64>(0, *request.delaySeconds - (passedMs + 500) / 1000);
    }
    return request;
}

LaterStartRequest::Answer AnswerOf(const RequestOutcome &outcome) {
    switch (outcome.kind) {
    case RequestOutcome::Kind::Done:
        break;
    case RequestOutcome::Kind::Refused:
        return {ExitStatus::Refused, outcome.text};
    case RequestOutcome::Kind::NothingArmed:
        return {ExitStatus::NothingArmed, outcome.text};
    }
    return {ExitStatus::Done, outcome.text};
}
