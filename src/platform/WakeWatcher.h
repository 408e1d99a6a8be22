// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <memory>

class QAbstractNativeEventFilter;

// Tells when the computer wakes from sleep, as the system says it: logind's PrepareForSleep on
// the system bus, the power broadcast on Windows. Where neither speaks it stays silent; the
// countdown's clocks still tell.
class WakeWatcher final : public QObject {
    Q_OBJECT
public:
    explicit WakeWatcher(QObject *parent = nullptr);
    ~WakeWatcher() override;

Q_SIGNALS:
    void woke();

private Q_SLOTS:
    // Sent by logind before the computer sleeps (true) and once it has woken (false).
    void prepareForSleep(bool goingToSleep);

private:
    std::unique_ptr<QAbstractNativeEventFilter> m_powerMessages;
};
