#include "app/CVantorelApp.h"

#ifndef Q_OS_WIN
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#endif

#include "dialog/CVantorelDlg.h"
#include "platform/DesktopPlatform.h"

#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QStyleFactory>

CVantorelApp::CVantorelApp(int &argc, char **argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("vantorel"));
    setApplicationDisplayName(QStringLiteral("Vantorel"));
    setDesktopFileName(QStringLiteral("vantorel"));
    setWindowIcon(QIcon(QStringLiteral(":/vantorel.png")));
    // Button face colours show the same under every desktop theme.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Only closing the window or Escape ends the program; a hidden window keeps it running.
    setQuitOnLastWindowClosed(false);
}

int CVantorelApp::InitInstance() {
    // On Windows the program has neither yet: it knows no POSIX signals, and the Qt it is
    // built with there has no local sockets.
#ifndef Q_OS_WIN
    // From here on a session that ends, or Ctrl+C, closes the window as its close box does.
    const TerminationSignals terminationSignals;
#endif
    // The working folder is read once: later changes of the current directory don't matter.
    const QString workingFolder = QDir::currentPath();
#ifndef Q_OS_WIN
    SingleInstance instance(workingFolder,
                            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (!instance.claim()) {
        // The program that runs in this folder comes to the front instead.
        return instance.handToFirst(arguments().mid(1)) ? 0 : 1;
    }
#endif
    DesktopPlatform platform;
    CVantorelDlg dialog(platform, workingFolder);
    dialog.OnInitDialog();
    platform.setMessageBoxParent(&dialog);
    connect(&dialog, &QDialog::finished, this, &QCoreApplication::quit);
#ifndef Q_OS_WIN
    connect(&instance, &SingleInstance::requestReceived, &dialog, &CVantorelDlg::comeToFront);
    connect(&terminationSignals, &TerminationSignals::received, &dialog, &QWidget::close);
#endif
    dialog.show();
    return exec();
}
