// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/NumberText.h"
#include "datetime/ZoneTime.h"
#include "session/FieldInput.h"

#include <algorithm>

// Passes entries in the date and time fields to m_fieldInput and reschedules the ticks after each
// change of an entry. The fields hold either a clock time or a duration: setFromNow converts what
// they show, while leaveFromNow goes back to the clock before a date and time is put in. A step
// changes one field or, when it names none, the loop time. The loop time then takes over the value
// display until revertLoopDisplay brings the remaining seconds back.
const FieldTexts &Session::fields() const {
    return m_fieldInput->texts();
}

void Session::fillFieldsFromClock() {
    const LocalTime clock = m_platform.localTime();
    m_armed->noteClock(clock);
    m_fieldInput->showClock(clock);
}

void Session::setFields(const FieldTexts &fields) {
    leaveFromNow();
    m_fieldInput->show(fields);
}

bool Session::fromNow() const {
    return m_fieldInput->meaning() == FieldMeaning::Duration;
}

bool Session::isFieldUsed(Field field) const {
    return m_fieldInput->isUsed(field);
}

void Session::setFromNow(bool fromNow) {
    // An entry still open is finished first, so that the distance below is measured from completed
    // fields.
    endOpenEntry();
    if (fromNow == this->fromNow()) {
        return;
    }
    // What the fields showed carries over: an event ahead becomes its distance, a duration the
    // time it ends at.
    const MeasuredEvent event = EventDistance();
    if (fromNow) {
        const qint64 distance = event.distance();
        // A distance above MaxDurationSeconds does not fit the duration fields and becomes 0.
        m_fieldInput->showDuration(distance <= MaxDurationSeconds ? distance : 0);
    } else {
        m_fieldInput->showClock(timeAfter(event.distance()));
    }
    AddInfoLine(m_texts.message(fromNow ? Msg::FieldsHoldDuration : Msg::FieldsHoldDateTime));
    Q_EMIT fromNowChanged();
}

// Something puts a date and time into the fields: a request, Postpone, an overdue or moved event.
void Session::leaveFromNow() {
    if (fromNow()) {
        m_fieldInput->showClock(m_platform.localTime());
        Q_EMIT fromNowChanged();
    }
}

void Session::beginFieldEntry(Field field) {
    m_fieldInput->begin(field, tickNow());
    scheduleTicks();
}

void Session::editField(Field field, const QString &text) {
    m_fieldInput->edit(field, text, tickNow());
    scheduleTicks();
}

void Session::finishFieldEntry(Field field) {
    m_fieldInput->finish(field);
    scheduleTicks();
}

void Session::endOpenEntry() {
    m_fieldInput->finishOpenEntry();
    scheduleTicks();
}

void Session::typeEventTime(const LocalTime &time) {
    leaveFromNow();
    m_fieldInput->type(time, tickNow());
    scheduleTicks();
}

LocalTime Session::timeAfter(qint64 seconds) {
    // Adding to the moment instead of the clock's fields carries over midnight and clock changes:
    // 23:59:30 plus 45 seconds is normally 00:00:15 on the next day.
    return LocalTimeAt(MomentOf(m_platform.localTime()) + seconds, m_platform.timeZone());
}

void Session::step(const Step &step) {
    if (step.field) {
        m_fieldInput->step(*step.field, step.amount);
    } else {
        SettingsValues &values = m_settings.values;
        values.loopTime = std::clamp(values.loopTime + step.amount, MinLoopTime, MaxLoopTime);
        if (!m_loopDisplay.shown) {
            m_loopDisplay.shown = true;
            // The title is looked up only when the loop time first appears; further steps reuse
            // it.
            m_valueTitle = m_texts.message(Msg::LoopTimeTitle);
        }
        displayLoopTime(m_valueTitle);
    }
    Q_EMIT stepped(step);
}

void Session::pressStep(const Step &step) {
    m_heldStep.press(step, tickNow());
    scheduleTicks();
}

void Session::releaseStep() {
    m_heldStep.release();
    scheduleTicks();
}

void Session::showLoopTime() {
    AddInfoLine(m_texts.message(Msg::LoopPressed));
    displayLoopTime(m_texts.message(Msg::LoopTimeTitle));
}

void Session::displayLoopTime(const QString &title) {
    // Each call moves the revert tick further on, so the loop time stays visible while steps keep
    // coming.
    m_loopDisplay.revertTick = tickNow() + LoopDisplayTicks;
    setValueDisplay(title, NumberText(m_settings.values.loopTime, 2));
    scheduleTicks();
}

void Session::revertLoopDisplay() {
    m_loopDisplay.shown = false;
    m_loopDisplay.revertTick.reset();
    setValueDisplay(m_texts.labelCaption(RemainingSecondsCaption),
                    NumberText(m_armed->countdown().state().remainingSeconds, 5));
}
