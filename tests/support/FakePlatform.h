#pragma once

#include "platform/Platform.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// Records what the program asked of the outside world and answers from fixed values.
class FakePlatform final : public Platform {
public:
    struct MessageBox {
        QString text;
        BoxIcon icon;
    };

    LocalTime now{2023, 9, 27, 9, 10, 3};
    bool openSucceeds = true;
    // Called when a command runs, so a test can look at the world at that moment.
    std::function<void(const QString &)> whileCommandRuns;
    // Called while a message box is open, as its own event loop would run.
    std::function<void()> duringMessageBox;

    QList<int> pauses;
    QList<QString> commands;
    QList<QString> openedPaths;
    QList<MessageBox> messageBoxes;

    LocalTime localTime() override { return now; }

    // Moves the clock, forward or back, across any calendar boundary.
    void advanceClock(qint64 seconds) { now = Shifted(now, seconds); }

    static LocalTime Shifted(const LocalTime &time, qint64 seconds) {
        const QDateTime moved = QDateTime(QDate(time.year, time.month, time.day),
                                          QTime(time.hour, time.minute, time.second), Qt::UTC)
                                    .addSecs(seconds);
        return {moved.date().year(), moved.date().month(),  moved.date().day(),
                moved.time().hour(), moved.time().minute(), moved.time().second()};
    }
    void pause(int milliseconds) override { pauses.append(milliseconds); }
    void runCommand(const QString &commandLine) override {
        commands.append(commandLine);
        if (whileCommandRuns) {
            whileCommandRuns(commandLine);
        }
    }
    bool openWithDesktop(const QString &path) override {
        openedPaths.append(path);
        return openSucceeds;
    }
    void showMessageBox(const QString &text, BoxIcon icon) override {
        messageBoxes.append({text, icon});
        if (duringMessageBox) {
            duringMessageBox();
        }
    }
};
