/*
 * Measures how far the event time in the fields lies from the clock, takes it over as the
 * countdown's target, and resets the fields and countdown to the clock. OnValidate goes through
 * EventDistance and refuseUnreachableEvent before it changes the countdown, so a refused time
 * leaves the old target in place. OnReset stops the countdown without judging the fields.
 */
#include "dialog/CVantorelDlg.h"

#include "datetime/EventDistance.h"
#include "datetime/NumberText.h"
#include "platform/Platform.h"
#include "ui/CColoredLabel.h"

qint64 CVantorelDlg::ClockSeconds() {
    m_clockRecord = m_platform.localTime();
    return m_secondsClock.secondsAt(m_clockRecord);
}

MeasuredEvent CVantorelDlg::EventDistance() {
    const std::optional<qint64> event = EventSeconds(fieldTexts(), m_platform.timeZone());
    // The clock is read after the event has been worked out, and both travel together so that
    // later steps use one reading instead of asking the clock again.
    return {event, ClockSeconds()};
}

bool CVantorelDlg::refuseUnreachableEvent(const MeasuredEvent &event) {
    // The missing event is ruled out first, so the distance is taken only from a time that exists.
    if (!event.eventSeconds) {
        AddInfoLine(m_texts.message(Msg::EventTimeSkipped));
        return true;
    }
    // A distance of 0 is refused too: the event must lie at least one second ahead.
    if (event.distance() <= 0) {
        AddInfoLine(m_texts.message(Msg::EventInPast));
        return true;
    }
    return false;
}

void CVantorelDlg::ShowRemainingValue() {
    m_remainingValue->setLabelText(NumberText(m_countdown.remainingSeconds, 5));
}

void CVantorelDlg::OnValidate() {
    // An entry still open must be settled first, since EventDistance reads the fields as they
    // stand.
    endEntryWithoutFocus();
    AddInfoLine(m_texts.message(Msg::ValidatePressed));
    const MeasuredEvent event = EventDistance();
    // A running countdown only ever takes a target ahead: one now or past would run the
    // action at its next step.
    if (refuseUnreachableEvent(event)) {
        return;
    }
    // Dereferencing is valid here because refuseUnreachableEvent returned true for an empty value.
    m_countdown.eventSeconds = *event.eventSeconds;
    m_countdown.clockSeconds = event.clockSeconds;
    AddInfoLine(m_texts.message(Msg::InputOk));
    AddInfoLine(DistanceLine(m_texts, SplitDistance(event.distance())));
    m_remainingValue->setLabelText(NumberText(RoundedMinutes(event.distance()), 5));
}

void CVantorelDlg::OnReset() {
    AddInfoLine(m_texts.message(Msg::ResetPressed));
    m_clockRecord = m_platform.localTime();
    // The fields show the clock; what a rejected entry falls back to stays as it was.
    ShowTimeInFields(m_clockRecord);
    m_countdown.running = false;
    m_countdown.hideCountdown = 0;
    m_countdown.remainingSeconds = 0;
    // Five zeros match the width that ShowRemainingValue pads to.
    m_remainingValue->setLabelText(QStringLiteral("00000"));
    m_record.appendLine(nowText(),
                        m_countdown.selectedActionName + m_texts.message(Msg::WasStopped));
}
