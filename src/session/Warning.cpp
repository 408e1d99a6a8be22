#include "session/Session.h"

#include "datetime/FieldTexts.h"
#include "datetime/NumberText.h"
#include "datetime/ZoneTime.h"

namespace {
const QString CancelKey = QStringLiteral("cancel");
const QString PostponeKey = QStringLiteral("postpone");
} // namespace

QString Session::armedEventText() const {
    return EventTimeText(FieldTextsOf(m_countdown.armedEvent)).trimmed();
}

void Session::aimAt(const MeasuredEvent &event) {
    m_countdown.eventSeconds = *event.eventSeconds;
    m_countdown.clockSeconds = event.clockSeconds;
    m_countdown.armedEvent = ReadFieldValues(m_fields);
    // A new target gets its own warning.
    m_countdown.warned = false;
}

qint64 Session::secondsLeft() {
    return std::max<qint64>(0, m_countdown.eventSeconds - ClockSeconds());
}

// Checked every second: a clock that jumps past the warning's moment still warns while time
// is left, and the action never waits for the warning.
void Session::warnIfDue() {
    const int warningTime = m_settings.values.warningTime;
    if (m_countdown.warned || warningTime <= 0) {
        return;
    }
    const qint64 left = secondsLeft();
    if (left <= 0 || left > warningTime) {
        return;
    }
    m_countdown.warned = true;
    const QString body = m_texts.message(Msg::WarningBody)
                             .arg(m_countdown.selectedActionName, armedEventText())
                             .arg(left);
    const QList<NotificationAction> buttons{{CancelKey, m_texts.message(Msg::CancelButton)},
                                            {PostponeKey, m_texts.message(Msg::PostponeButton)}};
    const QString summary = m_texts.message(Msg::WarningSummary);
    if (!m_platform.showNotification(summary, body, buttons,
                                     [this](const QString &key) { onWarningButton(key); })) {
        AddInfoLine(body);
        Q_EMIT warningWithoutNotification(summary, body);
    }
}

void Session::onWarningButton(const QString &key) {
    if (key == CancelKey) {
        reset();
    } else if (key == PostponeKey) {
        postpone();
    }
}

void Session::postpone() {
    if (!m_countdown.running) {
        return;
    }
    const QTimeZone zone = m_platform.timeZone();
    const QList<qint64> moments = MomentsShowing(m_countdown.armedEvent, zone);
    if (moments.isEmpty()) {
        return;
    }
    const LocalTime later = LocalTimeAt(moments.first() + PostponeSeconds, zone);
    m_countdown.eventSeconds += PostponeSeconds;
    m_countdown.armedEvent = later;
    m_countdown.warned = false;
    setFields(FieldTextsOf(later));
    const QString line =
        m_texts.message(Msg::Postponed).arg(m_countdown.selectedActionName, armedEventText());
    AddInfoLine(line);
    m_record.appendLine(nowText(), line);
    keepAwakeUntilTheAction();
    Q_EMIT countdownChanged();
}

void Session::keepAwakeUntilTheAction() {
    if (!m_settings.values.keepAwake) {
        return;
    }
    const QString why =
        m_texts.message(Msg::KeepAwakeReason).arg(m_countdown.selectedActionName, armedEventText());
    if (QString failure; !m_platform.keepAwake(why, failure)) {
        AddInfoLine(m_texts.message(Msg::KeepAwakeFailed).arg(failure));
    }
}

// The countdown ended, by its action, Reset or closing: the machine may sleep again, and a
// warning still on the screen has nothing left to cancel or postpone.
void Session::endCountdownEffects() {
    m_platform.letSleep();
    m_platform.closeNotification();
}
