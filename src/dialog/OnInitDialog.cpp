// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include <QComboBox>

void CVantorelDlg::OnInitDialog() {
    setUpStyles();
    showFields();
    showValueDisplay();
    m_actionCombo->addItems(m_session.actionItems());
    // The items must be in the box first, because index 0 selects nothing in an empty list.
    m_actionCombo->setCurrentIndex(0);
    setWindowTitle(QStringLiteral("Vantorel"));
}
