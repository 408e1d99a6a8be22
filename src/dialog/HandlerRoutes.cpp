/*
 * Turns a button record into a loop time step or a field step on the session, and runs the
 * session's closing steps before the dialog finishes.
 */
#include "dialog/CVantorelDlg.h"

#include <QCloseEvent>

void CVantorelDlg::performStep(int record) {
    const int target = StepTargetOf(record);
    if (target == LoopTimeStepTarget) {
        m_session.stepLoopTime(StepOf(record));
    } else {
        m_session.stepField(AllFields[std::size_t(target)], StepOf(record));
    }
}

void CVantorelDlg::closeEvent(QCloseEvent *event) {
    m_session.closingSteps(framePosition());
    event->accept();
    done(QDialog::Accepted);
}
