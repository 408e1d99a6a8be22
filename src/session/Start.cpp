// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/NumberText.h"
#include "datetime/TimeText.h"

namespace {

// The separator and the directory item keep the language the list was filled in.
bool IsInLanguageRows(const QString &text, Msg entry) {
    // Both languages are compared because toggleLanguage() does not refill the list: after a
    // switch from English to German the box still offers the English rows.
    return text == TextTables::message(entry, Language::English) ||
           text == TextTables::message(entry, Language::German);
}

} // namespace

void Session::setActionText(const QString &text) {
    // Takes any text unchecked; shownItem() judges it when Start is pressed. No actionTextChanged
    // is sent from here, while applyRequest(), which changes the text from outside the box, sends
    // it itself.
    m_actionText = text;
}

std::optional<QString> Session::shownItem() const {
    // The whole text must match, including case. The separator and directory rows count as items
    // here too, which is why arm() turns them away separately.
    return m_actionItems.contains(m_actionText) ? std::optional<QString>(m_actionText)
                                                : std::nullopt;
}

QString Session::start() {
    return arm(shownItem());
}

QString Session::arm(const std::optional<QString> &item, std::optional<qint64> delaySeconds) {
    // An entry still open must be judged before EventDistance() reads the fields, or the countdown
    // could aim at a half-typed time.
    endOpenEntry();
    AddInfoLine(m_texts.message(Msg::StartPressed));
    // A refused Start leaves a running countdown exactly as it was.
    MeasuredEvent event = EventDistance();
    // A delay replaces only the target, and only if the fields gave one, so an unreachable event
    // is still refused below. With the clock at 1000 and a delay of 3600 the target is 4600, even
    // when a repeated hour makes the fields show the same time of day as now.
    if (delaySeconds && event.eventSeconds) {
        event.eventSeconds = event.clockSeconds + *delaySeconds;
    }
    // The callee has already added the line, so it is only passed on. An unreachable event is told
    // before a wrong item when both apply.
    if (QString refusal = refuseUnreachableEvent(event); !refusal.isEmpty()) {
        return refusal;
    }
    if (!item) {
        // Trimmed because this text otherwise leads into the item's name, and here no name
        // follows.
        const QString refusal = m_texts.message(Msg::NotAnActionBefore).trimmed();
        reportOutcome(refusal);
        return refusal;
    }
    if (IsInLanguageRows(*item, Msg::SeparatorItem) ||
        IsInLanguageRows(*item, Msg::DirectoryItem)) {
        const QString refusal = m_texts.message(Msg::NotAnActionBefore) + *item +
                                m_texts.message(Msg::NotAnActionAfter);
        // Counted before the test: with a limit of 2, the first and second refusals open a box and
        // the third does not. The text is returned either way.
        ++m_countdown.refusedStarts;
        if (m_countdown.refusedStarts <= RefusalsWithMessageBox) {
            showMessageBox(refusal, Platform::BoxIcon::None);
        }
        return refusal;
    }

    // Past this point nothing refuses. A countdown already running is aimed anew and takes the new
    // action, without a stop in between. The distance is read once, so the display and the line
    // below agree.
    const qint64 distance = event.distance();
    aimAt(event);
    setValueText(NumberText(distance, 5));
    m_countdown.actionStarted = true;
    m_countdown.selectedActionName = *item;
    // Dividing as double keeps the fractions: 90 seconds are 1.5 minutes, where whole numbers
    // would give 1.
    reportOutcome(m_texts.message(Msg::SelectedUserAction) + *item + QStringLiteral(" in ") +
                  NumberText(distance, 0) + m_texts.message(Msg::Seconds) + QStringLiteral(" = ") +
                  TwoDecimalText(double(distance) / 60.0) + m_texts.message(Msg::Minutes) +
                  QStringLiteral(" = ") + TwoDecimalText(double(distance) / 3600.0) +
                  m_texts.message(Msg::Hours));
    m_platform.pause(200);

    // The first step is due a full loop time from now, also when a running countdown is armed
    // again: at tick 100 with 20 loop ticks it comes at tick 120.
    m_countdown.stepTick = m_countdown.tickCounter + m_settings.values.loopTicks();
    // Until this is set, control() answers that nothing is armed.
    m_countdown.running = true;
    m_countdown.hideCountdown = HideCountdownStart;
    m_countdown.keepAwakeFailureTold = false;

    // Read once, so both record lines carry the same time.
    const QString time = nowText();
    m_record.appendLine(time, m_texts.message(Msg::SelectedAction) + *item);
    m_record.appendLine(time, m_texts.message(Msg::UserInputActionTime) + EventTimeText(m_fields));
    // What wakes the computer is heard from before it is kept awake.
    m_platform.whenWoken(this, [this] { noticeWaking(); });
    keepAwakeUntilTheAction();
    // Sent last, so listeners read the finished state. The empty text returned next means armed.
    Q_EMIT countdownChanged();
    return {};
}

void Session::setHideWhenActive(bool hide) {
    // Changes the value in memory only; the settings file is not written here.
    m_settings.values.hideWhenActive = hide;
    AddInfoLine(m_texts.message(hide ? Msg::CheckmarkSet : Msg::CheckmarkNotSet));
    Q_EMIT hideWhenActiveChanged();
}

void Session::chooseAction(const QString &itemText) {
    // Other items need no step here, since arm() takes its item from the action box's text.
    if (IsInLanguageRows(itemText, Msg::DirectoryItem)) {
        // A file browser that does not come up goes unreported.
        m_platform.openWithDesktop(m_paths.workingFolder, this, [](bool) {});
    }
}

RequestOutcome Session::applyRequest(const StartRequest &request) {
    // The later start read its own copy of the commands file, which may have changed since.
    if (!request.actionName.isEmpty() && !m_actions.FindActionCommand(request.actionName)) {
        // Refused before anything is touched, so the fields and the action box keep what they had.
        // A refusal by arm() further down comes after both were changed.
        const QString refusal = m_texts.message(Msg::NoSuchAction).arg(request.actionName);
        reportOutcome(refusal);
        return {RequestOutcome::Kind::Refused, refusal};
    }
    // An event time wins over a delay when both are given; the choice of delay for arm() below
    // follows the same order.
    if (request.eventTime) {
        typeEventTime(*request.eventTime);
    } else if (request.delaySeconds) {
        typeEventTime(timeAfter(*request.delaySeconds));
    }
    if (!request.actionName.isEmpty()) {
        m_actionText = request.actionName;
        Q_EMIT actionTextChanged();
        // Choosing an action does not change the armed one, so the user is told that the two
        // differ. With start set, arm() is about to take the new action and the notice would
        // mislead.
        if (m_countdown.running && !request.start &&
            request.actionName != m_countdown.selectedActionName) {
            // Both names are put in by one call, so a "%2" inside the first name is not replaced
            // by the second.
            reportOutcome(m_texts.message(Msg::ActionChangedWhileArmed)
                              .arg(request.actionName, m_countdown.selectedActionName));
        }
    }
    if (request.start) {
        // --in is a duration, also across a change of the clocks.
        const std::optional<qint64> delay = request.eventTime ? std::nullopt : request.delaySeconds;
        // Without an action name, this arms whatever the box already shows. The delay counts from
        // the clock that arm() reads, not from the moment the fields were filled.
        if (QString refusal = arm(shownItem(), delay); !refusal.isEmpty()) {
            return {RequestOutcome::Kind::Refused, refusal};
        }
    }
    return {};
}

RequestOutcome Session::control(ControlCommand command) {
    // Checked for every command first, so an empty line from postpone() below can only mean that
    // the armed time does not exist in the current zone.
    if (!m_countdown.running) {
        return {RequestOutcome::Kind::NothingArmed, m_texts.message(Msg::NothingArmed)};
    }
    switch (command) {
    case ControlCommand::Status:
        // The seconds left become the fourth value of the text, after action, date and time of
        // day. Nothing about the countdown is stopped or moved.
        return {RequestOutcome::Kind::Done,
                armedText(Msg::WarningBody, m_texts.secondsCount(secondsLeft()))};
    case ControlCommand::Cancel:
        return {RequestOutcome::Kind::Done, cancel()};
    case ControlCommand::Postpone:
        if (QString line = postpone(); !line.isEmpty()) {
            return {RequestOutcome::Kind::Done, line};
        }
        // Leads to the refusal after the switch; the countdown stays armed for its old time.
        break;
    }
    // The armed time fell into a gap of a clock change: there is no time ten minutes after it.
    return {RequestOutcome::Kind::Refused, m_texts.message(Msg::EventTimeSkipped)};
}
