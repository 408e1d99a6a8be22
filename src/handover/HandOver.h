// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handover/LaterStartRequest.h"

#include <QByteArray>

class SingleInstance;

// A run that a program of a folder hands to the one that goes on with it, in the answer to that
// one's start.
LaterStartRequest::Answer HandOverAnswer(const QByteArray &run);
QByteArray HandedOverRun(const LaterStartRequest::Answer &answer);

// Claims the folder once the program that handed its run over has ended and let go of it; false
// when another program holds it still after a while.
bool ClaimOnceLetGo(SingleInstance &instance);
