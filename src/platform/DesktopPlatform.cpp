#include "platform/DesktopPlatform.h"

#include "datetime/ZoneTime.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

#include <cstdlib>

LocalTime DesktopPlatform::localTime() {
    // One reading gives the time and its offset, so a change of offset cannot fall between.
    return LocalTimeAt(QDateTime::currentSecsSinceEpoch(), timeZone());
}

QTimeZone DesktopPlatform::timeZone() {
    return QTimeZone::systemTimeZone();
}

void DesktopPlatform::pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void DesktopPlatform::runCommand(const QString &commandLine) {
    // The shell reports a missing or failing command itself; the program carries on either way.
    [[maybe_unused]] const int status = std::system(commandLine.toLocal8Bit().constData());
}

bool DesktopPlatform::openWithDesktop(const QString &path) {
    // The desktop's opener starts even for a missing file and reports success, so check first.
    if (!QFileInfo::exists(path)) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopPlatform::showMessageBox(const QString &text, BoxIcon icon) {
    QMessageBox box(icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    m_messageBoxParent);
    box.exec();
}
