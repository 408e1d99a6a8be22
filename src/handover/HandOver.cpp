// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handover/HandOver.h"

#include "handover/ExitStatus.h"
#include "handover/SingleInstance.h"

#include <QDeadlineTimer>
#include <QThread>

LaterStartRequest::Answer HandOverAnswer(const QByteArray &run) {
    return {ExitStatus::HandedOver, QString::fromLatin1(run.toBase64())};
}

QByteArray HandedOverRun(const LaterStartRequest::Answer &answer) {
    return QByteArray::fromBase64(answer.text.toLatin1());
}

bool ClaimOnceLetGo(SingleInstance &instance) {
    // Ending takes a program a moment: its closing, its process going.
    const QDeadlineTimer deadline(10000);
    while (!instance.claim()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}
