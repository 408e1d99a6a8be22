// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RequestAnswers.h"

#include "app/CommandLine.h"
#include "handover/ExitStatus.h"
#include "handover/PendingLaterStart.h"
#include "session/Session.h"

#include <QCoreApplication>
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

void AnswerLaterStart(Session &session, PendingLaterStart &laterStart,
                      const std::function<void()> &beforeRequest) {
    // Its folder is this one.
    const ParsedCommandLine later = ParseCommandLine(
        QStringList{QCoreApplication::applicationFilePath()} + laterStart.request().arguments);
    if (later.outcome != ParsedCommandLine::Outcome::Run) {
        laterStart.answer({ExitStatus::BadOption, later.error});
        return;
    }
    if (later.options.control) {
        laterStart.answer(AnswerOf(session.control(*later.options.control)));
        return;
    }
    if (beforeRequest) {
        beforeRequest();
    }
    laterStart.answer(AnswerOf(
        session.applyRequest(CountedFrom(later.options.request, laterStart.request().issuedAt))));
}
