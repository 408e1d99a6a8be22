#include "platform/DesktopPlatform.h"

#include "datetime/ZoneTime.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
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

void DesktopPlatform::openWithDesktop(const QString &path, QObject *context,
                                      std::function<void(bool opened)> whenKnown) {
    if (!QFileInfo::exists(path)) {
        whenKnown(false);
        return;
    }
#ifdef Q_OS_WIN
    whenKnown(QDesktopServices::openUrl(QUrl::fromLocalFile(path)));
#else
    // Qt's own opener reports success as soon as xdg-open starts, even when no application
    // takes the file; xdg-open's exit status tells.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        whenKnown(false);
        return;
    }
    auto *process = new QProcess(context);
    QObject::connect(process, &QProcess::finished, context,
                     [process, whenKnown](int exitCode, QProcess::ExitStatus status) {
                         whenKnown(status == QProcess::NormalExit && exitCode == 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, context,
                     [process, whenKnown](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             whenKnown(false);
                             process->deleteLater();
                         }
                     });
    process->start(opener, {path});
#endif
}

void DesktopPlatform::showMessageBox(const QString &text, BoxIcon icon) {
    QMessageBox box(icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    m_messageBoxParent);
    box.exec();
}
