// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include "ui/CColoredLabel.h"
#include "ui/Fonts.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString MainFace = QStringLiteral("Arial Black");
} // namespace

void CVantorelDlg::setUpStyles() {
    const QFont inputFont = FontWithCellHeight(MainFace, 17, 400, false);
    // The face found for the fields, so that its other sizes and styles need no new search.
    const QString mainFace = inputFont.family();
    const QFont mainButtonFont = FontWithCellHeight(mainFace, 17, 400, true);
    // The Loop button has always asked for a face of this name, which no system has: the
    // fallback face it gets is its look, and the name stays so that the look stays.
    const QFont loopButtonFont = FontWithCellHeight(QStringLiteral("Sagoe"), 13, 400, false);

    for (int record = 0; record < ColoredButtonCount; ++record) {
        QPushButton *button = m_buttons[std::size_t(record)];
        const Control control = ButtonColors()[std::size_t(record)].control;
        button->setFont(control == Control::LoopButton ? loopButtonFont
                        : StepButtonOf(control)        ? inputFont
                                                       : mainButtonFont);
        setButtonFace(record, ButtonColors()[std::size_t(record)].normal);
    }
    for (QLineEdit *field : m_fields) {
        field->setFont(inputFont);
    }
    for (std::size_t index = 0; index < m_labels.size(); ++index) {
        CColoredLabel *label = m_labels[index];
        label->setFaceName(mainFace);
        label->setFontHeight(LabelStyles()[index].fontHeight);
        label->setFontWeight(700);
        label->addEdgeAndBorder();
        label->setCentredAlignment();
        label->setBackgroundColor(LabelStyles()[index].background);
    }
}
