// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class FirstPaintFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            // Out of the way before the idle measurement; the picture goes out when the
            // painting ends, so the report waits for the next turn of the event loop.
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, &Report);
        }
        return false;
    }

private:
    static void Report() {
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("first-paint %lld\n", static_cast<long long>(cpu.tv_sec) * 1000000000LL +
                                              static_cast<long long>(cpu.tv_nsec));
        std::fflush(stdout);
    }
};

} // namespace

void ReportFirstPaint(QCoreApplication &app) {
    app.installEventFilter(new FirstPaintFilter(&app));
}
