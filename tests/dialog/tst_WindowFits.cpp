// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DialogHarness.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// On a screen smaller than the window wants, the window stays within it and its controls scroll.
class WindowFitsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void frameStaysWithinTheScreen();
    void focusBringsAControlIntoView();
};

void WindowFitsTest::frameStaysWithinTheScreen() {
    DialogHarness harness;
    harness.start();
    const QScreen *screen = harness.dialog->screen();
    // Checks the surroundings first: the screen has to be 1280 real pixels wide. Qt's geometry is
    // in scaled units, so at a ratio of 2 it would say 640.
    QCOMPARE(screen->geometry().width() * screen->devicePixelRatio(), 1280.0);

    // Waits, because the window system adds the frame later; the frame counts title bar and
    // borders too.
    QTRY_VERIFY2(screen->availableGeometry().contains(harness.dialog->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1x%2")
                                .arg(harness.dialog->frameGeometry().width())
                                .arg(harness.dialog->frameGeometry().height())));
    // The content cannot shrink below this width, so only scrolling makes the rest reachable.
    QVERIFY(harness.child<QWidget>("windowContent")->minimumWidth() >
            screen->availableGeometry().width());
    auto *scrollArea = harness.child<QScrollArea>("windowScrollArea");
    QVERIFY(scrollArea->horizontalScrollBar()->isVisible());
    QVERIFY(scrollArea->horizontalScrollBar()->maximum() > 0);
}

// Tab to a control scrolled out of view: the surface scrolls to it.
void WindowFitsTest::focusBringsAControlIntoView() {
    DialogHarness harness;
    harness.start();
    // Narrowed by the user to half its width.
    harness.dialog->resize(harness.child<QWidget>("windowContent")->minimumWidth() / 2,
                           harness.dialog->height());
    auto *scrollArea = harness.child<QScrollArea>("windowScrollArea");
    QScrollBar *across = scrollArea->horizontalScrollBar();
    QTRY_VERIFY(across->maximum() > 0);
    // At the far right, the Start button on the left side is out of view.
    across->setValue(across->maximum());
    const QWidget *start = harness.child<QWidget>("startButton");
    // True only when the whole button lies inside the viewport; a button cut off at the edge does
    // not count as shown.
    const auto shown = [&] {
        return scrollArea->viewport()->rect().contains(
            QRect(start->mapTo(scrollArea->viewport(), QPoint(0, 0)), start->size()));
    };
    QVERIFY(!shown());

    harness.child<QWidget>("resetButton")->setFocus(Qt::TabFocusReason);
    // Steps back from Reset to Start, which depends on Start coming directly before Reset in the
    // tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);

    QVERIFY(start->hasFocus());
    QVERIFY(shown());
}

VANTOREL_TEST_CLASS(WindowFitsTest)

#include "tst_WindowFits.moc"
