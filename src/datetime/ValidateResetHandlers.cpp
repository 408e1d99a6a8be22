#include "dialog/CVantorelDlg.h"

#include "datetime/EventDistance.h"
#include "datetime/NumberText.h"
#include "platform/Platform.h"
#include "ui/CColoredLabel.h"

qint64 CVantorelDlg::ClockSeconds() {
    m_clockRecord = m_platform.localTime();
    return m_secondsClock.secondsAt(m_clockRecord);
}

qint64 CVantorelDlg::EventDistance() {
    m_countdown.eventSeconds = EventSeconds(fieldTexts());
    m_countdown.clockSeconds = ClockSeconds();
    return m_countdown.eventSeconds - m_countdown.clockSeconds;
}

void CVantorelDlg::ShowRemainingValue() {
    m_remainingValue->setLabelText(NumberText(m_countdown.remainingSeconds, 5));
}

void CVantorelDlg::OnValidate() {
    AddInfoLine(m_texts.message(Msg::ValidatePressed));
    const qint64 distance = EventDistance();
    if (distance <= 0) {
        AddInfoLine(m_texts.message(Msg::EventInPast));
        return;
    }
    AddInfoLine(m_texts.message(Msg::InputOk));
    AddInfoLine(DistanceLine(m_texts, SplitDistance(distance)));
    m_remainingValue->setLabelText(NumberText(RoundedMinutes(distance), 5));
}

void CVantorelDlg::OnReset() {
    AddInfoLine(m_texts.message(Msg::ResetPressed));
    m_clockRecord = m_platform.localTime();
    // The fields show the clock; what a rejected entry falls back to stays as it was.
    ShowTimeInFields(m_clockRecord);
    m_countdown.running = false;
    m_countdown.hideCountdown = 0;
    m_countdown.remainingSeconds = 0;
    m_remainingValue->setLabelText(QStringLiteral("00000"));
    m_record.appendLine(nowText(),
                        m_countdown.selectedActionName + m_texts.message(Msg::WasStopped));
}
