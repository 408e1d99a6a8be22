// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/ActionWarning.h"
#include "support/FakeNotifier.h"
#include "support/TestMain.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

// Drives the warning that precedes an action through the time left, and checks when it comes,
// where it shows and what its buttons cause. The tests work on a WarningFixture: checkAt hands
// over the seconds left, and the result is read from the fake notifier's list or, with
// notifications unavailable, from the window's text and signals. The warning remembers between
// checks that it has already come. Calling retarget, renew or postponed ends that memory, so these
// tests make one of those calls between two checks and then look for a second warning.
class TestActionWarning : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this by name with the slot below it and runs that slot once for each row added
    // here.
    void comesOnceWithinItsTime_data();
    void comesOnceWithinItsTime();
    void windowWarningFollowsTheTimeLeft();
    void newTargetWithdrawsTheOldWarning();
    void renewedWarningKeepsTheWindowsInSight();
    void postponedNotificationSaysTheNewTime_data();
    void postponedNotificationSaysTheNewTime();
    void answersGoToTheirSignals_data();
    void answersGoToTheirSignals();
};

namespace {

// The warning part with English texts and the fake notifications.
struct WarningFixture {
    // Members are built in the order they are declared, so the notifier and the texts must stand
    // before the warning that is constructed from them.
    FakeNotifier notifier;
    TextTables texts;
    ActionWarning warning{notifier, texts};

    explicit WarningFixture(bool notifications = true) {
        texts.selectAll(Language::English);
        notifier.notificationsAvailable = notifications;
    }

    // The text carries the seconds it was made from, so a later comparison shows which check
    // produced it: checkAt(30) gives "30 left".
    void checkAt(qint64 secondsLeft, int warningSeconds = 30) {
        warning.check(secondsLeft, warningSeconds, QStringLiteral("%1 left").arg(secondsLeft));
    }
};

} // namespace

// Each number is the time left at one check, once a second; `warned` the check that warned, -1
// for none.
void TestActionWarning::comesOnceWithinItsTime_data() {
    QTest::addColumn<QList<qint64>>("checks");
    QTest::addColumn<int>("warningSeconds");
    QTest::addColumn<int>("warned");

    // 32 and 31 lie outside the 30 seconds, so the check at index 2 warns; 29 and 28 lie inside
    // them too and must stay silent.
    QTest::newRow("at its second") << QList<qint64>{32, 31, 30, 29, 28} << 30 << 2;
    // A clock that jumps past the warning's moment still warns while time is left.
    QTest::newRow("past its second") << QList<qint64>{120, 12, 11} << 30 << 1;
    // 120 is too early and 0 is too late, so no warning comes although none was given before.
    QTest::newRow("not once the time is up") << QList<qint64>{120, 0} << 30 << -1;
    // A limit of 0 seconds switches the warning off, even with time left.
    QTest::newRow("turned off") << QList<qint64>{5, 4, 3} << 0 << -1;
}

void TestActionWarning::comesOnceWithinItsTime() {
    QFETCH(QList<qint64>, checks);
    QFETCH(int, warningSeconds);
    QFETCH(int, warned);

    WarningFixture fixture;
    int warnedAt = -1;
    for (int index = 0; index < checks.size(); ++index) {
        const qsizetype before = fixture.notifier.notifications.size();
        fixture.checkAt(checks.at(index), warningSeconds);
        if (fixture.notifier.notifications.size() > before) {
            // A second notification in the same row fails here, because warnedAt then already
            // holds an index.
            QCOMPARE(warnedAt, -1);
            warnedAt = index;
        }
    }

    QCOMPARE(warnedAt, warned);
    // In rows that expect -1 the list is empty and first() must not be called.
    if (warned >= 0) {
        QCOMPARE(fixture.notifier.notifications.first().body,
                 QStringLiteral("%1 left").arg(checks.at(warned)));
        QCOMPARE(fixture.notifier.notifications.first().summary,
                 fixture.texts.message(Msg::WarningSummary));
    }
}

void TestActionWarning::windowWarningFollowsTheTimeLeft() {
    WarningFixture fixture(false);
    QSignalSpy shown(&fixture.warning, &ActionWarning::shownInWindow);
    QSignalSpy changed(&fixture.warning, &ActionWarning::windowWarningChanged);

    fixture.checkAt(30);
    fixture.checkAt(29);

    // The first check shows the warning, the second only replaces its text: one shownInWindow, but
    // two changes, from nothing to "30 left" and on to "29 left".
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().at(1).toString(), "30 left");
    QCOMPARE(changed.size(), 2);
    QCOMPARE(fixture.warning.windowWarning(), "29 left");
}

void TestActionWarning::newTargetWithdrawsTheOldWarning() {
    for (const bool notifications : {true, false}) {
        WarningFixture fixture(notifications);
        fixture.checkAt(30);
        fixture.warning.retarget();

        QVERIFY(!fixture.notifier.notificationOnScreen);
        QCOMPARE(fixture.warning.windowWarning(), QString());
        // The new target gets its own warning.
        fixture.checkAt(20);
        // The notifier's list keeps the withdrawn notification, so the one at 30 and the one at 20
        // add up to 2.
        QCOMPARE(fixture.notifier.notifications.size(), notifications ? 2 : 0);
        QCOMPARE(fixture.warning.windowWarning(), notifications ? QString() : "20 left");
    }
}

// An overdue action is warned again at once; the window's warning stays, only its time changes.
void TestActionWarning::renewedWarningKeepsTheWindowsInSight() {
    WarningFixture fixture(false);
    QSignalSpy shown(&fixture.warning, &ActionWarning::shownInWindow);
    fixture.checkAt(30);
    fixture.warning.renew();
    // The limit rises to 60 along with the time left, since 60 seconds would still be too early
    // for the usual 30.
    fixture.checkAt(60, 60);

    QCOMPARE(shown.size(), 1);
    QCOMPARE(fixture.warning.windowWarning(), "60 left");
}

void TestActionWarning::postponedNotificationSaysTheNewTime_data() {
    QTest::addColumn<bool>("warnedBefore");
    QTest::newRow("warning on the screen") << true;
    QTest::newRow("no warning yet") << false;
}

void TestActionWarning::postponedNotificationSaysTheNewTime() {
    QFETCH(bool, warnedBefore);

    WarningFixture fixture;
    if (warnedBefore) {
        fixture.checkAt(30);
    }
    fixture.warning.postponed(QStringLiteral("Moved on."));

    // The message about the new time only follows a warning that was given. With one there are two
    // entries, the warning and "Moved on."; without one the user is told nothing.
    QCOMPARE(fixture.notifier.notifications.size(), warnedBefore ? 2 : 0);
    if (warnedBefore) {
        QCOMPARE(fixture.notifier.notifications.last().body, "Moved on.");
    }
    // The later target warns again, when its time comes.
    fixture.checkAt(30);
    QCOMPARE(fixture.notifier.notifications.size(), warnedBefore ? 3 : 1);
}

void TestActionWarning::answersGoToTheirSignals_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("label");
    QTest::newRow("Cancel") << 0 << "Cancel";
    QTest::newRow("Postpone") << 1 << "Postpone 10 minutes";
    QTest::newRow("Show") << 2 << "Show";
    QTest::newRow("the notification itself") << 3 << "Show Vantorel";
}

void TestActionWarning::answersGoToTheirSignals() {
    QFETCH(int, button);
    QFETCH(QString, label);

    WarningFixture fixture;
    QSignalSpy cancel(&fixture.warning, &ActionWarning::cancelChosen);
    QSignalSpy postpone(&fixture.warning, &ActionWarning::postponeChosen);
    QSignalSpy window(&fixture.warning, &ActionWarning::windowWanted);
    fixture.checkAt(30);
    // The key is taken from the recorded notification, so the press travels the same way as a real
    // answer; the label check makes sure that the index means the expected button.
    const NotificationAction action = fixture.notifier.notifications.first().actions.at(button);
    QCOMPARE(action.label, label);
    fixture.notifier.pressNotificationButton(action.key);

    // The comparisons turn into 0 or 1, so button 1 expects {0, 1, 0}. Both 2 and 3 ask for the
    // window, and a signal sent twice or beside another fails too.
    QCOMPARE(QList<qsizetype>({cancel.size(), postpone.size(), window.size()}),
             QList<qsizetype>({button == 0, button == 1, button >= 2}));
}

VANTOREL_TEST_CLASS(TestActionWarning)

#include "tst_ActionWarning.moc"
