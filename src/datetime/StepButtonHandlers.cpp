/*
 * Carries out the steps of the "+" and "-" buttons on a time field or the loop time, and lets the
 * value display show the loop time for a while. A held button's due record comes from
 * HeldButtonStepDue and goes to performStep, which picks the target. Loop time steps end in
 * showLoopTime, which sets the tick for reverting; revertLoopDisplay brings back the remaining
 * value.
 */
#include "dialog/CVantorelDlg.h"

#include "datetime/FieldSteps.h"
#include "datetime/HeldStep.h"
#include "datetime/NumberText.h"
#include "ui/CColoredLabel.h"

#include <algorithm>

void CVantorelDlg::performStep(int record) {
    const int target = StepTargetOf(record);
    if (target == LoopTimeStepTarget) {
        StepLoopTimeBy(StepOf(record));
        return;
    }
    // Judging an open entry can rewrite its field, so this comes before the texts are read;
    // otherwise the step would start from an unjudged value.
    endEntryWithoutFocus();
    FieldTexts texts = fieldTexts();
    StepField(texts, AllFields[std::size_t(target)], StepOf(record));
    setFieldTexts(texts);
}

void CVantorelDlg::StepLoopTimeBy(int step) {
    SettingsValues &values = m_settings.values;
    values.loopTime = std::clamp(values.loopTime + step, MinLoopTime, MaxLoopTime);
    // Only the first step of a showing changes the title; later ones just renew the number and the
    // revert tick, even when the clamp leaves the loop time unchanged.
    if (!m_steps.loopDisplay) {
        m_steps.loopDisplay = true;
        m_remainingTitle->setLabelText(m_texts.message(Msg::LoopTimeTitle));
    }
    showLoopTime();
}

void CVantorelDlg::OnLoopButton() {
    AddInfoLine(m_texts.message(Msg::LoopPressed));
    m_remainingTitle->setLabelText(m_texts.message(Msg::LoopTimeTitle));
    showLoopTime();
}

// The value display shows the loop time until six ticks from now.
void CVantorelDlg::showLoopTime() {
    m_steps.revertTick = m_countdown.tickCounter + LoopDisplayTicks;
    m_remainingValue->setLabelText(NumberText(m_settings.values.loopTime, 2));
}

void CVantorelDlg::revertLoopDisplay() {
    m_steps.loopDisplay = false;
    m_remainingTitle->setLabelText(m_texts.labelCaption(6));
    ShowRemainingValue();
}

void CVantorelDlg::onHeldButtonsTick() {
    if (const std::optional<int> due =
            HeldButtonStepDue(m_steps, m_countdown.tickCounter, buttonRecordUnderPointer())) {
        performStep(*due);
    }
}
