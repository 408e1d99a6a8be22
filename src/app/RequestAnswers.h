// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handover/LaterStartRequest.h"
#include "session/RequestOutcome.h"
#include "session/StartRequest.h"

// The request with its --in counted from the moment it was made (milliseconds since the epoch)
// rather than from now: a start-up box or a busy program must not put the event later than asked.
StartRequest CountedFrom(StartRequest request, qint64 issuedAt);

// What a start is told of the outcome of its request.
LaterStartRequest::Answer AnswerOf(const RequestOutcome &outcome);
