#pragma once

#include "platform/Platform.h"

class QWidget;

// The real operating system: local clock, /bin/sh, the desktop's opener and Qt message boxes.
class DesktopPlatform final : public Platform {
public:
    // Message boxes are centred on this window; it may be set once the window exists.
    void setMessageBoxParent(QWidget *parent) { m_messageBoxParent = parent; }

    LocalTime localTime() override;
    QTimeZone timeZone() override;
    void pause(int milliseconds) override;
    void runCommand(const QString &commandLine, QObject *context,
                    std::function<void(const CommandOutcome &)> ended) override;
    void openWithDesktop(const QString &path, QObject *context,
                         std::function<void(bool opened)> whenKnown) override;
    void showMessageBox(const QString &text, BoxIcon icon) override;

private:
    QWidget *m_messageBoxParent = nullptr;
};
