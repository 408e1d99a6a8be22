// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include <QCloseEvent>

void CVantorelDlg::closeEvent(QCloseEvent *event) {
    const bool agreed = m_endingUnasked || m_session.mayEnd();
    // An end that cannot wait may come while the question waits: it takes the question away,
    // and this close ends as that end would.
    if (!agreed && !m_endingUnasked) {
        event->ignore();
        return;
    }
    m_session.closingSteps(framePosition());
    event->accept();
    done(QDialog::Accepted);
}

void CVantorelDlg::endWithoutAsking() {
    m_endingUnasked = true;
    // A close whose question is open is in progress, and Qt starts no second one.
    m_session.withdrawQuestion();
    close();
}

// Escape ends the program at once, without the closing steps. With an action armed it asks
// first, as closing does: one key must not drop the action unseen, and an end the user
// confirms takes the closing steps, so that the record says what did not run.
void CVantorelDlg::reject() {
    if (!m_session.countdown().running) {
        QDialog::reject();
    } else if (m_session.mayEnd()) {
        endWithoutAsking();
    }
}
