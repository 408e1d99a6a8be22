#include "session/Session.h"

#include "datetime/EventDistance.h"
#include "datetime/NumberText.h"

qint64 Session::ClockSeconds() {
    return m_secondsClock.secondsAt(m_platform.localTime());
}

MeasuredEvent Session::EventDistance() {
    const std::optional<qint64> event = EventSeconds(m_fields, m_platform.timeZone());
    return {event, ClockSeconds()};
}

QString Session::refuseUnreachableEvent(const MeasuredEvent &event) {
    const std::optional<Msg> reason = !event.eventSeconds     ? Msg::EventTimeSkipped
                                      : event.distance() <= 0 ? std::optional(Msg::EventInPast)
                                                              : std::nullopt;
    if (!reason) {
        return {};
    }
    const QString line = m_texts.message(*reason);
    AddInfoLine(line);
    return line;
}

void Session::ShowRemainingValue() {
    setValueText(NumberText(m_countdown.remainingSeconds, 5));
}

void Session::validate() {
    endOpenEntry();
    AddInfoLine(m_texts.message(Msg::ValidatePressed));
    const MeasuredEvent event = EventDistance();
    // A running countdown only ever takes a target ahead: one now or past would run the
    // action at its next step.
    if (!refuseUnreachableEvent(event).isEmpty()) {
        return;
    }
    aimAt(event);
    AddInfoLine(m_texts.message(Msg::InputOk));
    AddInfoLine(DistanceLine(m_texts, SplitDistance(event.distance())));
    setValueText(NumberText(RoundedMinutes(event.distance()), 5));
    if (m_countdown.running) {
        keepAwakeUntilTheAction();
    }
    Q_EMIT countdownChanged();
}

void Session::reset() {
    AddInfoLine(m_texts.message(Msg::ResetPressed));
    // The fields show the clock; what a rejected entry falls back to stays as it was.
    setFields(FieldTextsOf(m_platform.localTime()));
    stopCountdown();
}

void Session::stopCountdown() {
    m_countdown.running = false;
    m_countdown.hideCountdown = 0;
    m_countdown.remainingSeconds = 0;
    endCountdownEffects();
    setValueText(QStringLiteral("00000"));
    m_record.appendLine(nowText(),
                        m_countdown.selectedActionName + m_texts.message(Msg::WasStopped));
    Q_EMIT countdownChanged();
}
