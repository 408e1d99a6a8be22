// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

RequestOutcome Session::applyRequest(const StartRequest &request) {
    // The later start read its own copy of the commands file, which may have changed since.
    if (!request.actionName.isEmpty() && !m_actions.FindActionCommand(request.actionName)) {
        const QString refusal = m_texts.message(Msg::NoSuchAction).arg(request.actionName);
        reportOutcome(refusal);
        return {RequestOutcome::Kind::Refused, refusal};
    }
    if (request.eventTime) {
        typeEventTime(*request.eventTime);
    } else if (request.delaySeconds) {
        typeEventTime(timeAfter(*request.delaySeconds));
    }
    if (!request.actionName.isEmpty()) {
        m_actionText = request.actionName;
        Q_EMIT actionTextChanged();
        if (m_countdown.running() && !request.start &&
            request.actionName != m_countdown.state().selectedActionName) {
            reportOutcome(m_texts.message(Msg::ActionChangedWhileArmed)
                              .arg(request.actionName, m_countdown.state().selectedActionName));
        }
    }
    if (request.start) {
        // --in is a duration, also across a change of the clocks.
        const std::optional<qint64> delay = request.eventTime ? std::nullopt : request.delaySeconds;
        if (QString refusal = arm(shownItem(), delay); !refusal.isEmpty()) {
            return {RequestOutcome::Kind::Refused, refusal};
        }
    }
    return {};
}

RequestOutcome Session::control(ControlCommand command) {
    if (!m_countdown.running()) {
        return {RequestOutcome::Kind::NothingArmed, m_texts.message(Msg::NothingArmed)};
    }
    switch (command) {
    case ControlCommand::Status: {
        QString status = armedText(Msg::WarningBody, m_texts.secondsCount(secondsLeft()));
        // Without a notification the warning waits in a window, which may be nobody's.
        if (!windowWarning().isEmpty()) {
            status += u'\n' + m_texts.message(Msg::WarningNotShown);
        }
        return {RequestOutcome::Kind::Done, status};
    }
    case ControlCommand::Cancel:
        return {RequestOutcome::Kind::Done, cancel()};
    case ControlCommand::Postpone:
        if (QString line = postpone(); !line.isEmpty()) {
            return {RequestOutcome::Kind::Done, line};
        }
        break;
    }
    // The armed time fell into a gap of a clock change: there is no time ten minutes after it.
    return {RequestOutcome::Kind::Refused, m_texts.message(Msg::EventTimeSkipped)};
}
