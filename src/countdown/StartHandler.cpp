/*
 * Handles the dialog's Start press, its hide checkbox and its action list. OnStart measures the
 * event against the clock, turns away an unreachable event or a text that is no action, and only
 * then writes the new target, action and step tick into m_countdown. From there OnTimer takes
 * over, working on the same state: it counts the ticks, runs the hide countdown and makes the
 * steps. A message box holds those ticks up through m_blockingDepth.
 */
#include "dialog/CVantorelDlg.h"

#include "datetime/NumberText.h"
#include "datetime/TimeText.h"
#include "platform/Platform.h"
#include "ui/CColoredLabel.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// The separator and the directory item keep the language the list was filled in.
bool IsInLanguageRows(const QString &text, Msg entry) {
    return text == TextTables::message(entry, Language::English) ||
           text == TextTables::message(entry, Language::German);
}

} // namespace

std::optional<QString> CVantorelDlg::selectedItemText() const {
    // What the box shows counts, not an item still selected behind text typed over it.
    const QString shown = m_actionCombo->currentText();
    // Typed text that equals a row counts as that row, while one that differs only in case does
    // not.
    if (m_actionCombo->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        return std::nullopt;
    }
    return shown;
}

void CVantorelDlg::OnStart() {
    endEntryWithoutFocus();
    AddInfoLine(m_texts.message(Msg::StartPressed));
    // A refused Start leaves a running countdown exactly as it was.
    const MeasuredEvent event = EventDistance();
    if (refuseUnreachableEvent(event)) {
        return;
    }
    const std::optional<QString> item = selectedItemText();
    // Free text gets an info line only; it neither raises refusedStarts nor opens a box.
    if (!item) {
        AddInfoLine(m_texts.message(Msg::NotAnActionBefore).trimmed());
        return;
    }
    if (IsInLanguageRows(*item, Msg::SeparatorItem) ||
        IsInLanguageRows(*item, Msg::DirectoryItem)) {
        ++m_countdown.refusedStarts;
        // The first five refusals of these two rows open the box; from the sixth on, the press is
        // refused without it.
        if (m_countdown.refusedStarts <= RefusalsWithMessageBox) {
            showMessageBox(m_texts.message(Msg::NotAnActionBefore) + *item +
                               m_texts.message(Msg::NotAnActionAfter),
                           Platform::BoxIcon::None);
        }
        return;
    }

    const qint64 distance = event.distance();
    // Read without a check of its own, so it relies on refuseUnreachableEvent having turned away
    // an event that has no seconds count.
    m_countdown.eventSeconds = *event.eventSeconds;
    m_countdown.clockSeconds = event.clockSeconds;
    m_remainingValue->setLabelText(NumberText(distance, 5));
    m_countdown.actionStarted = true;
    m_countdown.selectedActionName = *item;
    // The same distance in three units: 5400 seconds are also 90 minutes and 1.5 hours.
    AddInfoLine(m_texts.message(Msg::SelectedUserAction) + *item + QStringLiteral(" in ") +
                NumberText(distance, 0) + m_texts.message(Msg::Seconds) + QStringLiteral(" = ") +
                TwoDecimalText(double(distance) / 60.0) + m_texts.message(Msg::Minutes) +
                QStringLiteral(" = ") + TwoDecimalText(double(distance) / 3600.0) +
                m_texts.message(Msg::Hours));
    m_platform.pause(200);

    // OnTimer compares for equality, so the step must lie on a later tick. A Start during a
    // running countdown simply replaces its target and step, and the hide countdown begins again
    // at 11.
    m_countdown.stepTick = m_countdown.tickCounter + m_settings.values.loopTicks();
    m_countdown.running = true;
    m_countdown.hideCountdown = HideCountdownStart;

    // One reading serves both record lines, so they carry the same time.
    const QString time = nowText();
    m_record.appendLine(time, m_texts.message(Msg::SelectedAction) + *item);
    m_record.appendLine(time,
                        m_texts.message(Msg::UserInputActionTime) + EventTimeText(fieldTexts()));
}

void CVantorelDlg::OnInvisibleCheckBox() {
    // The hide countdown reads this value when it reaches 0, so a change made while it counts
    // still takes effect.
    m_settings.values.hideWhenActive = m_invisibleCheckBox->isChecked();
    AddInfoLine(m_texts.message(m_settings.values.hideWhenActive ? Msg::CheckmarkSet
                                                                 : Msg::CheckmarkNotSet));
}

void CVantorelDlg::OnActionSelected(int index) {
    if (IsInLanguageRows(m_actionCombo->itemText(index), Msg::DirectoryItem)) {
        // A file browser that does not come up goes unreported.
        m_platform.openWithDesktop(m_paths.workingFolder, this, [](bool) {});
    }
}

void CVantorelDlg::showMessageBox(const QString &text, Platform::BoxIcon icon) {
    // Timer ticks that arrive while the box waits are not counted.
    ++m_blockingDepth;
    // A depth rather than a flag lets boxes overlap: ticks count again once the last one has
    // closed.
    m_platform.showMessageBox(text, icon);
    --m_blockingDepth;
}

QString CVantorelDlg::nowText() const {
    return NowText(QStringLiteral("datetime"), m_platform.localTime());
}
