/*
 * Dresses the dialog's buttons, input fields and labels with fonts and colours. The fonts are made
 * first and kept in members, as the loops after them hand them out. Buttons and labels are matched
 * to the tables of looks by index alone, so the widgets must already exist, in table order.
 */
#include "dialog/CVantorelDlg.h"

#include "ui/CColoredLabel.h"
#include "ui/Fonts.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
const QString MainFace = QStringLiteral("Arial Black");
// LoopButton's place in ButtonColors(), counted from 0; it changes if rows are added or moved
// before it.
constexpr int LoopButtonRecord = 19;
} // namespace

void CVantorelDlg::setUpStyles() {
    m_inputFont = FontWithCellHeight(MainFace, 17, 400, false);
    m_mainButtonFont = FontWithCellHeight(MainFace, 17, 400, true);
    m_loopButtonFont = FontWithCellHeight(QStringLiteral("Sagoe"), 13, 400, false);

    for (int record = 0; record < ColoredButtonCount; ++record) {
        QPushButton *button = m_buttons[std::size_t(record)];
        // The loop button is tested first, since it would otherwise fall to one of the two record
        // ranges.
        button->setFont(record == LoopButtonRecord       ? m_loopButtonFont
                        : record < FirstStepButtonRecord ? m_mainButtonFont
                                                         : m_inputFont);
        setButtonFace(record, ButtonColors()[std::size_t(record)].normal);
    }
    for (QLineEdit *field : m_fields) {
        field->setFont(m_inputFont);
    }
    for (std::size_t index = 0; index < m_labels.size(); ++index) {
        CColoredLabel *label = m_labels[index];
        label->setFaceName(MainFace);
        label->setFontHeight(LabelStyles()[index].fontHeight);
        label->setFontWeight(700);
        label->addEdgeAndBorder();
        label->setCentredAlignment();
        label->setBackgroundColor(LabelStyles()[index].background);
    }
}
