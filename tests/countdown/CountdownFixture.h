#pragma once

#include "datetime/FieldTexts.h"
#include "datetime/NumberText.h"
#include "support/DialogInput.h"
#include "ui/CColoredLabel.h"

#include <QComboBox>

// The time as the six fields show it, year first.
inline QStringList ListOfFields(const LocalTime &time) {
    const FieldTexts texts = FieldTextsOf(time);
    QStringList list;
    for (const Field field : AllFields) {
        list.append(texts[field]);
    }
    return list;
}

inline void SetFieldsToTime(const DialogHarness &harness, const LocalTime &time) {
    DialogInput::SetFields(harness, ListOfFields(time));
}

// A started window whose fields hold an event the given seconds after the fake clock.
inline void StartWithEventAhead(DialogHarness &harness, qint64 secondsAhead) {
    harness.start();
    SetFieldsToTime(harness, harness.platform.after(secondsAhead));
}

inline QString RemainingValue(const DialogHarness &harness) {
    return harness.child<CColoredLabel>("remainingValueLabel")->labelText();
}

inline void SelectAction(const DialogHarness &harness, const QString &name) {
    auto *combo = harness.child<QComboBox>("actionCombo");
    combo->setCurrentIndex(combo->findText(name));
}

// Fires the ticks of the given seconds, the fake clock moving one second with every fourth.
inline void RunSeconds(DialogHarness &harness, int seconds) {
    for (int tick = 1; tick <= seconds * 4; ++tick) {
        if (tick % 4 == 0) {
            harness.platform.advanceClock(1);
        }
        harness.ticks(1);
    }
}

inline int CountLinesEndingWith(const DialogHarness &harness, const QString &end) {
    int count = 0;
    for (const QString &text : harness.infoTexts()) {
        count += text.endsWith(end) ? 1 : 0;
    }
    return count;
}
