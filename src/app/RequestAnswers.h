// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handover/LaterStartRequest.h"
#include "session/RequestOutcome.h"
#include "session/StartRequest.h"

#include <functional>

class PendingLaterStart;
class Session;

// The request with its --in counted from the moment it was made (milliseconds since the epoch)
// rather than from now: a start-up box or a busy program must not put the event later than asked.
StartRequest CountedFrom(StartRequest request, qint64 issuedAt);

// What a start is told of the outcome of its request.
LaterStartRequest::Answer AnswerOf(const RequestOutcome &outcome);

// Does what a later start in this folder asks of the session, and answers it: --status, --cancel
// and --postpone as they come, any other request once `beforeRequest` has run (the window comes
// to the front for it).
void AnswerLaterStart(Session &session, PendingLaterStart &laterStart,
                      const std::function<void()> &beforeRequest = {});
