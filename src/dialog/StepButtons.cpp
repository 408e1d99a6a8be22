// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include "ui/Announcer.h"

void CVantorelDlg::performStep(int record) {
    const std::optional<StepButton> step =
        StepButtonOf(ButtonColors()[std::size_t(record)].control);
    Q_ASSERT(step);
    if (step->target == LoopTimeStepTarget) {
        m_session.stepLoopTime(step->step);
    } else {
        m_session.stepField(AllFields[std::size_t(step->target)], step->step);
    }
    announceStep(step->target);
}

void CVantorelDlg::announceStep(int target) {
    if (target == LoopTimeStepTarget) {
        m_announcer->announce(m_session.valueTitle() + u' ' + m_session.valueText());
    } else {
        m_announcer->announce(m_session.texts().labelCaption(target) + u' ' +
                              m_session.fields()[AllFields[std::size_t(target)]]);
    }
}
