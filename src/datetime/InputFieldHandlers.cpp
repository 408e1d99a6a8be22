#include "dialog/CVantorelDlg.h"

#include "datetime/FieldEntry.h"
#include "platform/Platform.h"

#include <QLineEdit>

void CVantorelDlg::fillFieldsAtStartUp() {
    m_clockRecord = m_platform.localTime();
    m_secondsClock.secondsAt(m_clockRecord);
    m_input.lastAccepted = m_clockRecord;
    ShowTimeInFields(m_clockRecord);
}

void CVantorelDlg::ShowTimeInFields(const LocalTime &time) {
    setFieldTexts(FieldTextsOf(time));
}

FieldTexts CVantorelDlg::fieldTexts() const {
    FieldTexts texts;
    for (const Field field : AllFields) {
        texts[field] = m_fields[std::size_t(field)]->text();
    }
    return texts;
}

void CVantorelDlg::setFieldTexts(const FieldTexts &texts) {
    for (const Field field : AllFields) {
        QLineEdit *edit = m_fields[std::size_t(field)];
        if (edit->text() != texts[field]) {
            edit->setText(texts[field]);
        }
    }
}

std::optional<Field> CVantorelDlg::fieldOf(QObject *object) const {
    const auto found = std::find(m_fields.begin(), m_fields.end(), object);
    if (found == m_fields.end()) {
        return std::nullopt;
    }
    return AllFields[std::size_t(found - m_fields.begin())];
}

void CVantorelDlg::onFieldFocusIn(Field field) {
    QLineEdit *edit = m_fields[std::size_t(field)];
    BeginFieldEntry(m_input, field, edit->text(), m_countdown.tickCounter);
    // The user types a fresh value.
    edit->clear();
}

void CVantorelDlg::onFieldFocusOut(Field field) {
    FieldTexts texts = fieldTexts();
    const FieldVerdict verdict = FinishFieldEntry(m_input, field, texts);
    setFieldTexts(texts);
    if (!verdict.accepted()) {
        AddInfoLine(RejectionLine(m_texts, field, verdict));
    }
}
