// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handover/LaterStartConnection.h"

#include <QObject>

#include <functional>
#include <utility>

// The listening end of the hand-over channel, of a socket or of a pipe: it accepts each later
// start and hands its end of the connection on, to be served like any other.
class ChannelListener : public QObject {
public:
    // Takes the channel as its own and serves it; false once it has let it go again: no more
    // connections may be open now.
    using Taker =
        std::function<bool(ConnectionChannel *channel, LaterStartConnection::AfterAnswer after)>;

    ChannelListener(Taker take, QObject *parent) : QObject(parent), m_take(std::move(take)) {}

    // Whether later starts still find it where it listens: a file may be removed from under it.
    virtual bool isInPlace() const { return true; }

protected:
    bool hand(ConnectionChannel *channel, LaterStartConnection::AfterAnswer after) const {
        return m_take(channel, after);
    }

private:
    const Taker m_take;
};
