// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/FieldEntry.h"

#include "datetime/NumberText.h"
#include "texts/TextTables.h"

#include <algorithm>

namespace {

// Handles one field's entry from gaining the focus to losing it, with InputState carrying it
// between the two calls. BeginFieldEntry saves the text to restore; FinishFieldEntry puts it back
// if nothing was typed, judges the result against the field's rule and replaces a rejected text.
// The verdict keeps the judged text and number, so RejectionLine can still report them afterwards.
bool OnlyDigits(const QString &text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The digits test comes first, so a sign or a blank is refused before IntegerValue could read past
// it. An empty text passes that test and counts as 0: accepted for the hour, too small for the
// month.
FieldVerdict Judge(Field field, FieldMeaning meaning, const QString &text) {
    if (!OnlyDigits(text)) {
        return {FieldVerdict::Kind::NotDigits, text, 0};
    }
    const qint32 number = IntegerValue(text);
    const FieldRule rule = RuleOf(field, meaning);
    if (number < rule.lowest) {
        return {FieldVerdict::Kind::TooSmall, text, number};
    }
    if (number > rule.highest) {
        return {FieldVerdict::Kind::TooBig, text, number};
    }
    return {FieldVerdict::Kind::Accepted, text, number};
}

} // namespace

void BeginFieldEntry(InputState &state, Field field, const QString &shownText, int currentTick) {
    state.focusEntryTexts[field] = shownText;
    state.focusDeadline = currentTick + FocusDeadlineTicks;
    state.openEntry = field;
}

FieldVerdict FinishFieldEntry(InputState &state, Field field, FieldTexts &fields) {
    // When another field's entry is the open one, that entry and its deadline stay as they are.
    if (state.openEntry == field) {
        state.openEntry.reset();
        state.focusDeadline = 0;
    }
    QString &text = fields[field];
    if (text.isEmpty()) {
        text = state.focusEntryTexts[field];
    }
    const FieldVerdict verdict = Judge(field, state.meaning, text);
    if (!verdict.accepted()) {
        // The verdict already holds its own copy of the judged text, so overwriting the field
        // loses nothing for the report.
        text = NumberText(PartOf(state.lastAccepted, field), RuleOf(field, state.meaning).digits);
        return verdict;
    }
    // Only a padded one-digit entry refreshes the fallback values, and then from all six fields.
    // An empty one, possible only when the field showed nothing before, reads 0 and is padded too.
    if (field != Field::Year && text.size() <= 1) {
        text = text.rightJustified(2, u'0');
        state.lastAccepted = ReadFieldValues(fields);
    }
    return verdict;
}

bool IsUnfinishedEntry(const InputState &state, Field field, const QString &text) {
    if (text.isEmpty() || !OnlyDigits(text)) {
        return false;
    }
    // As many digits as the highest value has end an entry, leading zeros counted ("07").
    const int highest = RuleOf(field, state.meaning).highest;
    // In the minute, "5" is unfinished because 50 is within 59, while "6" is finished because 60
    // is not.
    return text.size() < QString::number(highest).size() &&
           qint64(IntegerValue(text)) * 10 <= highest;
}

QString RejectionLine(const TextTables &texts, Field field, const FieldVerdict &verdict) {
    Q_ASSERT(!verdict.accepted());
    QString reason;
    switch (verdict.kind) {
    case FieldVerdict::Kind::NotDigits:
        reason = texts.message(Msg::InputStringWas) + verdict.judgedText;
        break;
    case FieldVerdict::Kind::TooSmall:
        reason = texts.message(Msg::NumberTooSmall) + QString::number(verdict.number);
        break;
    case FieldVerdict::Kind::TooBig:
        reason = texts.message(Msg::NumberTooBig) + QString::number(verdict.number);
        break;
    case FieldVerdict::Kind::Accepted:
        break;
    }
    return texts.message(Msg::InputErrorInBox) + texts.labelCaption(LabelIndexOf(field)) + reason +
           texts.message(Msg::RepeatInput);
}
