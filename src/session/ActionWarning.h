// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Notifier.h"
#include "texts/TextTables.h"

#include <QObject>
#include <QString>

// The warning before an armed action: once per target, as a notification with Cancel,
// Postpone and Show, or in the window where there are no notifications. Its answers go to whoever
// listens; it never changes the countdown itself.
class ActionWarning final : public QObject {
    Q_OBJECT
public:
    ActionWarning(Notifier &notifier, const TextTables &texts, QObject *parent = nullptr);

    // Looked at every second while an action is armed: the warning comes once `secondsLeft`
    // is within `warningSeconds`, and one in the window follows the time left with `body`.
    void check(qint64 secondsLeft, int warningSeconds, const QString &body);
    // The countdown aims at a new target, which gets its own warning; one given for the old
    // target no longer holds.
    void retarget();
    // The target moved: the warning comes again, and one in the window stays in sight.
    void renew() { m_given = false; }
    // The target moved later: a warning still on the screen says `line` instead of the old time.
    void postponed(const QString &line);
    // Takes a warning given for the countdown out of sight.
    void withdraw();

    // Whether the warning has come for the present target.
    bool given() const { return m_given; }
    // The warning the window shows with its Cancel and Postpone; empty when there is none.
    const QString &windowWarning() const { return m_windowWarning; }
    // Goes on with the warning of a countdown another program handed over: given or not, and
    // the text the window shows, if any.
    void resume(bool given, const QString &windowWarning);

    // The notification's buttons and a click on it, by their keys.
    void answer(const QString &key);

Q_SIGNALS:
    // There are no notifications: the window carries the warning, and the user must see it.
    void shownInWindow(const QString &summary, const QString &body);
    void windowWarningChanged();
    void cancelChosen();
    void postponeChosen();
    // The user clicked the notification itself: the window is wanted.
    void windowWanted();

private:
    bool notify(const QString &body);
    void clearWindowWarning();

    Notifier &m_notifier;
    const TextTables &m_texts;
    QString m_windowWarning;
    // Given for this target already.
    bool m_given = false;
    // Went out as a notification, which may still be on the screen.
    bool m_notified = false;
};
