// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/DialogHarness.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

// Typing and clicking as a user does it on the harness's window.
namespace DialogInput {

// A caption as it reads on the screen, without the mark of its mnemonic: "H&our" reads "Hour".
inline QString Shown(QString caption) {
    for (qsizetype at = caption.indexOf(u'&'); at >= 0; at = caption.indexOf(u'&', at + 1)) {
        caption.remove(at, 1);
    }
    return caption;
}

inline const char *const FieldNames[] = {"yearEdit", "monthEdit",  "dayEdit",
                                         "hourEdit", "minuteEdit", "secondEdit"};

inline QLineEdit *FieldEdit(const DialogHarness &harness, int field) {
    return harness.child<QLineEdit>(FieldNames[field]);
}

// Where the widget's centre lies in the window.
inline QPoint CentreInWindow(const DialogHarness &harness, const QWidget *widget) {
    return widget->mapTo(harness.dialog, widget->rect().center());
}

// Clicks go through the window, as the pointer's do, so the window sees them first.
inline void ClickWidget(const DialogHarness &harness, const QWidget *widget) {
    QTest::mouseClick(harness.dialog->windowHandle(), Qt::LeftButton, {},
                      CentreInWindow(harness, widget));
}

inline void Click(const DialogHarness &harness, const char *buttonName) {
    ClickWidget(harness, harness.child<QAbstractButton>(buttonName));
}

// Clicks into the field and types; the entry stays open until the focus leaves the field.
inline void TypeInto(const DialogHarness &harness, const char *fieldName, const QString &text) {
    auto *edit = harness.child<QLineEdit>(fieldName);
    ClickWidget(harness, edit);
    QTest::keyClicks(edit, text);
}

// A click on the window's background, which ends an entry in progress.
inline void ClickBackground(const DialogHarness &harness) {
    QTest::mouseClick(harness.dialog->windowHandle(), Qt::LeftButton, {}, QPoint(3, 3));
}

inline void SetFields(const DialogHarness &harness, const QStringList &texts) {
    for (int field = 0; field < 6; ++field) {
        FieldEdit(harness, field)->setText(texts[field]);
    }
}

inline QStringList Fields(const DialogHarness &harness) {
    QStringList texts;
    for (int field = 0; field < 6; ++field) {
        texts.append(FieldEdit(harness, field)->text());
    }
    return texts;
}

// Fills the fields with the time the given seconds after the fake clock.
inline void SetFieldsAhead(const DialogHarness &harness, qint64 seconds) {
    SetFields(harness, FieldList(FieldTextsOf(harness.platform.after(seconds))));
}

// Arms the action shown a minute and a second ahead and lets a second pass: the warning comes.
inline void ArmUntilTheWarning(DialogHarness &harness) {
    SetFieldsAhead(harness, 61);
    Click(harness, "startButton");
    harness.runSeconds(1);
}

// A desktop without notifications, so the warning comes in the window.
inline void ArmWithTheWarningInTheWindow(DialogHarness &harness) {
    harness.platform.notificationsAvailable = false;
    harness.start();
    ArmUntilTheWarning(harness);
}

} // namespace DialogInput
