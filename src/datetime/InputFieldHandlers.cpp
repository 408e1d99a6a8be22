#include "dialog/CVantorelDlg.h"

#include "datetime/FieldEntry.h"
#include "datetime/NumberText.h"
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
    endEntryWithoutFocus();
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

// Text can change without the field having the focus, through its context menu: such an
// edit is an entry too, judged like any other.
void CVantorelDlg::onFieldEdited(Field field) {
    if (m_input.openEntry == field) {
        return;
    }
    endEntryWithoutFocus();
    const QString fallback = NumberText(PartOf(m_input.lastAccepted, field), RuleOf(field).digits);
    BeginFieldEntry(m_input, field, fallback, m_countdown.tickCounter);
}

// An entry whose field has lost the focus unseen (to a popup of its own, say) is judged now,
// before anything reads the fields.
void CVantorelDlg::endEntryWithoutFocus() {
    if (m_input.openEntry && !m_fields[std::size_t(*m_input.openEntry)]->hasFocus()) {
        onFieldFocusOut(*m_input.openEntry);
    }
}
