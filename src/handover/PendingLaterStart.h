// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handover/LaterStartRequest.h"

#include <QObject>

// A later start's request in the running program, from its arrival until it is answered. It
// goes away with its connection once the later start stops waiting, and whoever keeps it for
// later (a QPointer) then finds it gone: what it asked is never done after its start has told
// the user that it failed.
class PendingLaterStart final : public QObject {
    Q_OBJECT
public:
    explicit PendingLaterStart(LaterStartRequest::Request request, QObject *parent = nullptr);

    const LaterStartRequest::Request &request() const { return m_request; }
    // Whether doing the request now still leaves its later start the time to take the answer.
    // If so, the request is the caller's until answered: its later start is no longer let go.
    bool begin();
    // How long it may wait to be begun, at most the time given.
    int timeLeftToBeginMs(int atMost) const;
    void answer(const LaterStartRequest::Answer &answer);

    // Doing a request may take this long at most: the 200 ms pause of Start, and the desktop's
    // answers about notifications and keeping awake, each waited for a second at most.
    static constexpr int DoingMarginMs = 3000;

Q_SIGNALS:
    void begun();
    void answered(const LaterStartRequest::Answer &answer);

private:
    const LaterStartRequest::Request m_request;
};
