// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RequestAnswers.h"

#include "app/HandedOptions.h"
#include "handover/ExitStatus.h"
#include "handover/PendingLaterStart.h"
#include "session/Session.h"

#include <QDateTime>

#include <algorithm>

StartRequest CountedFrom(StartRequest request, qint64 issuedAt) {
    if (request.delaySeconds) {
        // A clock set back meanwhile would give a negative time and lengthen the delay; it counts
        // as no time passed.
        const qint64 passedMs = std::max<qint64>(0, QDateTime::currentMSecsSinceEpoch() - issuedAt);
        // Rounded to the nearest second: of 60 seconds with 2600 ms passed, 57 remain. A delay
        // already used up becomes zero.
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
    case RequestOutcome::Kind::UnknownAction:
        return {ExitStatus::BadOption, outcome.text};
    }
    return {ExitStatus::Done, outcome.text};
}

// The caller has begun the later start already; each path here answers it once.
void AnswerLaterStart(Session &session, PendingLaterStart &laterStart,
                      const std::function<void()> &beforeRequest) {
    // Its folder is this one.
    const std::optional<CommandLineOptions> later =
        DecodeHandedOptions(laterStart.request().options);
    if (!later) {
        laterStart.answer(LaterStartRequest::Unreadable());
        return;
    }
    // A control command takes precedence: the request beside it is not applied, and beforeRequest
    // does not run.
    if (later->control) {
        laterStart.answer(AnswerOf(session.control(*later->control)));
        return;
    }
    if (beforeRequest) {
        beforeRequest();
    }
    // Counted only after beforeRequest has returned, so the time that took comes off the delay
    // too.
    laterStart.answer(
        AnswerOf(session.applyRequest(CountedFrom(later->request, laterStart.request().issuedAt))));
}
