// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT (a session ending, Ctrl+C in the terminal) reach the program as a Qt signal
// on its own thread, where it can run its closing steps; a second such signal ends the program
// at once, should the closing steps hang. SIGHUP, the terminal closing, is let pass: it ends
// neither a window nor an armed action. One object per process.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Whether a signal waits to be received: the event loop was kept from hearing it.
    bool pending() const;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void readSignal();

    int m_readEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
