// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include "ui/Announcer.h"

// The spoken value is read back from the session, so the step must already have been applied
// there; a step without a field concerns the loop time.
void CVantorelDlg::announceStep(const Step &step) {
    if (step.field) {
        m_announcer->announce(m_session.texts().labelCaption(LabelIndexOf(*step.field)) + u' ' +
                              m_session.fields()[*step.field]);
    } else {
        m_announcer->announce(m_session.valueTitle() + u' ' + m_session.valueText());
    }
}
