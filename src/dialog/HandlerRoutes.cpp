#include "dialog/CVantorelDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>

void CVantorelDlg::OnStart() {
    // What the box shows counts, not an item still selected behind text typed over it.
    const QString shown = m_actionCombo->currentText();
    const bool isItem =
        m_actionCombo->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    m_session.start(isItem ? std::optional<QString>(shown) : std::nullopt);
}

void CVantorelDlg::OnReset() {
    m_session.reset();
}

void CVantorelDlg::OnValidate() {
    m_session.validate();
}

void CVantorelDlg::OnHelp() {
    m_session.openHelp();
}

void CVantorelDlg::OnLanguageButton() {
    m_session.toggleLanguage();
}

void CVantorelDlg::OnInvisibleCheckBox() {
    m_session.setHideWhenActive(m_invisibleCheckBox->isChecked());
}

void CVantorelDlg::OnLoopButton() {
    m_session.showLoopTime();
}

void CVantorelDlg::OnActionSelected(int index) {
    m_session.chooseAction(m_actionCombo->itemText(index));
}

void CVantorelDlg::performStep(int record) {
    const int target = StepTargetOf(record);
    if (target == LoopTimeStepTarget) {
        m_session.stepLoopTime(StepOf(record));
    } else {
        m_session.stepField(AllFields[std::size_t(target)], StepOf(record));
    }
}

void CVantorelDlg::applyRequest(const StartRequest &request) {
    if (request.eventTime) {
        m_session.typeEventTime(*request.eventTime);
    } else if (request.delaySeconds) {
        m_session.typeEventTime(m_session.timeAfter(*request.delaySeconds));
    }
    if (!request.actionName.isEmpty()) {
        // A name the list lacks stands typed in the box, and Start takes it as no action.
        const int item =
            m_actionCombo->findText(request.actionName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item >= 0) {
            m_actionCombo->setCurrentIndex(item);
        } else {
            m_actionCombo->setEditText(request.actionName);
        }
    }
    if (request.start) {
        OnStart();
    }
}

void CVantorelDlg::closeEvent(QCloseEvent *event) {
    m_session.closingSteps(framePosition());
    event->accept();
    done(QDialog::Accepted);
}
