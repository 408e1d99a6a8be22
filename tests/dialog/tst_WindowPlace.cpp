// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/Placement.h"
#include "support/DialogInput.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QExposeEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QToolTip>

// Checks where the window lands on the screens and what ends a half-typed entry. One table calls
// PositionOnScreens directly with made-up screen areas; the other position tests run the dialog in
// a harness, close it and read the stored position back from the settings file. The entry tests
// type a single digit into minuteEdit and then cause window and focus changes by hand, so that "4"
// staying or turning into "04" tells whether the entry went on.
class WindowPlaceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void positionOnScreens_data();
    void positionOnScreens();
    void restartsKeepThePosition();
    void positionOffEveryScreenIsBroughtBack();
    void ownPopupsLeaveAnEntryAlone();
    void windowComingBackEndsAnEntry_data();
    void windowComingBackEndsAnEntry();
};

using namespace DialogInput;

namespace {

// Starts the window in the harness's folder with the given settings line, closes it with the
// close box's steps and returns the position that closing stored.
QString StoredPositionAfterARun(DialogHarness &harness, const QByteArray &startPosition) {
    // mkpath also succeeds when the folder is already there, as it is from the second run on with
    // the same harness.
    QDir(harness.folder.path()).mkpath(QStringLiteral("_Settings"));
    harness.writeFile(QStringLiteral("_Settings/Settings.txt"),
                      "Language = English\nStartPosition = " + startPosition + "\n");
    harness.start();
    harness.dialog->close();
    harness.discard();
    // Read after the dialog is closed and discarded, so this is what the run left behind for the
    // next start.
    QFile file(harness.path(QStringLiteral("_Settings/Settings.txt")));
    if (!file.open(QIODevice::ReadOnly)) {
        // A null string matches no expected position and splits into one part instead of two, so
        // the callers' checks fail on it.
        return {};
    }
    const QStringList lines = WrittenText(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("StartPosition = "))) {
            // 16 is the length of "StartPosition = ", so "StartPosition = 40,30" gives "40,30".
            return line.mid(16);
        }
    }
    return {};
}

} // namespace

void WindowPlaceTest::positionOnScreens_data() {
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QPoint>("expected"); // (-1, -1): stays where it is

    const QList<QRect> one{QRect(0, 0, 1920, 1080)};
    const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    // No row expects a move to (-1, -1), so the value is free to mean that no new position is
    // returned.
    const QPoint stays(-1, -1);
    QTest::newRow("on the screen") << QPoint(200, 150) << QSize(600, 350) << one << stays;
    QTest::newRow("touching the edges") << QPoint(0, 0) << QSize(1920, 1080) << one << stays;
    // The far corner is pulled in to 1920 - 600 = 1320 and 1080 - 350 = 730. Adding the width to
    // this coordinate would overflow an int.
    QTest::newRow("as far off as a stored position goes")
        << QPoint(2147483647, 2147483647) << QSize(600, 350) << one << QPoint(1320, 730);
    // The lowest int is written as a difference because 2147483648 does not fit an int literal.
    QTest::newRow("as far off the other way")
        << QPoint(-2147483647 - 1, -2147483647 - 1) << QSize(600, 350) << one << QPoint(0, 0);
    QTest::newRow("title bar above the screen")
        << QPoint(200, -50) << QSize(600, 350) << one << QPoint(200, 0);
    QTest::newRow("half off the left")
        << QPoint(-300, 100) << QSize(600, 350) << one << QPoint(0, 100);
    QTest::newRow("on the second screen") << QPoint(2000, 100) << QSize(600, 350) << two << stays;
    // The window spans x 1700 to 2300: 220 pixels on the first screen and 380 on the second, so it
    // moves to the second one's left edge.
    QTest::newRow("across both screens, mostly on the second")
        << QPoint(1700, 100) << QSize(600, 350) << two << QPoint(1920, 100);
    // Here 420 pixels lie on the first screen and 180 on the second, so the right edge is pulled
    // back to 1920.
    QTest::newRow("across both screens, mostly on the first")
        << QPoint(1500, 100) << QSize(600, 350) << two << QPoint(1320, 100);
    // The second screen ends at 1920 + 1280 = 3200, which leaves 3200 - 600 = 2600; y already fits
    // and stays.
    QTest::newRow("right of the second screen")
        << QPoint(3500, 500) << QSize(600, 350) << two << QPoint(2600, 500);
    // The same point as in the row for the second screen, now with that screen gone.
    QTest::newRow("a monitor removed")
        << QPoint(2000, 100) << QSize(600, 350) << one << QPoint(1320, 100);
    QTest::newRow("larger than the screen keeps its title on it")
        << QPoint(-500, -500) << QSize(4000, 3000) << one << QPoint(0, 0);
}

void WindowPlaceTest::positionOnScreens() {
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, areas);
    QFETCH(QPoint, expected);

    const std::optional<QPoint> position = PositionOnScreens(topLeft, size, areas);
    // An empty result means the position is fine as it is.
    QCOMPARE(position.value_or(QPoint(-1, -1)), expected);
}

// Save, restore, save: the same point every time, frame included.
void WindowPlaceTest::restartsKeepThePosition() {
    DialogHarness harness;
    QByteArray position("40,30");
    for (int run = 0; run < 5; ++run) {
        const QString stored = StoredPositionAfterARun(harness, position);
        QCOMPARE(stored, QString::fromLatin1(position));
        // Each run starts from what the one before stored, so a loss of the frame's size between
        // saving and restoring would show as drift.
        position = stored.toLatin1();
    }
}

void WindowPlaceTest::positionOffEveryScreenIsBroughtBack() {
    DialogHarness harness;
    // The first run brings the window back and stores where it ended up; the second start must
    // then open it at exactly that point.
    const QString stored = StoredPositionAfterARun(harness, "2147483647,2147483647");
    const QStringList parts = stored.split(u',');
    // Checked before the parts are indexed below.
    QCOMPARE(parts.size(), 2);

    harness.start();
    const QRect frame = harness.dialog->windowHandle()->frameGeometry();
    QCOMPARE(frame.topLeft(), QPoint(parts[0].toInt(), parts[1].toInt()));
    // The whole frame, title bar included, must lie in the part of the screen that the desktop
    // leaves free.
    QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(frame),
             qPrintable(stored));
}

// A tooltip, a context menu or the action list that vanishes uncovers part of the window;
// the entry being typed goes on.
void WindowPlaceTest::ownPopupsLeaveAnEntryAlone() {
    DialogHarness harness;
    harness.start();
    TypeInto(harness, "minuteEdit", "4");
    auto *minute = harness.child<QLineEdit>("minuteEdit");

    QToolTip::showText(minute->mapToGlobal(QPoint(2, 2)), QStringLiteral("tip"), minute);
    QToolTip::hideText();
    // The event names a region of 40 by 20 pixels, a small part of the window, as when a popup
    // above it goes away.
    QExposeEvent partly(QRegion(10, 10, 40, 20));
    QCoreApplication::sendEvent(harness.dialog->windowHandle(), &partly);
    // Never shown: its address stands for another window of this program taking the focus, unlike
    // the null pointer in windowComingBackEndsAnEntry.
    QWindow popup;
    Q_EMIT qApp->focusWindowChanged(&popup);
    Q_EMIT qApp->focusWindowChanged(harness.dialog->windowHandle());

    QVERIFY(minute->hasFocus());
    // An entry that had ended would read "04".
    QCOMPARE(minute->text(), "4");
}

void WindowPlaceTest::windowComingBackEndsAnEntry_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("restored") << "restored";
    QTest::newRow("un-hidden") << "un-hidden";
    QTest::newRow("re-activated from another program") << "re-activated";
}

void WindowPlaceTest::windowComingBackEndsAnEntry() {
    QFETCH(QString, how);

    DialogHarness harness;
    harness.start();
    TypeInto(harness, "minuteEdit", "4");
    if (how == "restored") {
        harness.dialog->showMinimized();
        harness.dialog->showNormal();
    } else if (how == "un-hidden") {
        harness.dialog->hide();
        harness.dialog->show();
    } else {
        // A null focus window means that no window of this program has the focus, so another
        // program is in front.
        Q_EMIT qApp->focusWindowChanged(nullptr);
        Q_EMIT qApp->focusWindowChanged(harness.dialog->windowHandle());
    }

    // The focus the window has, or gets back once it is active.
    QCOMPARE(harness.dialog->focusWidget(), harness.child<QPushButton>("startButton"));
    // Ending the entry pads the single digit to two places.
    QCOMPARE(harness.child<QLineEdit>("minuteEdit")->text(), "04");
}

VANTOREL_TEST_CLASS(WindowPlaceTest)

#include "tst_WindowPlace.moc"
