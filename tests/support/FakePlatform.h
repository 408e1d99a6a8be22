#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QString>

// Records what the program asked of the outside world and answers from fixed values.
class FakePlatform final : public Platform {
public:
    struct MessageBox {
        QString text;
        BoxIcon icon;
    };

    LocalTime now{2023, 9, 27, 9, 10, 3};
    bool openSucceeds = true;

    QList<int> pauses;
    QList<QString> commands;
    QList<QString> openedPaths;
    QList<MessageBox> messageBoxes;

    LocalTime localTime() override { return now; }
    void pause(int milliseconds) override { pauses.append(milliseconds); }
    void runCommand(const QString &commandLine) override { commands.append(commandLine); }
    bool openWithDesktop(const QString &path) override {
        openedPaths.append(path);
        return openSucceeds;
    }
    void showMessageBox(const QString &text, BoxIcon icon) override {
        messageBoxes.append({text, icon});
    }
};
