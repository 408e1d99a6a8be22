#include "app/CVantorelApp.h"

#include "dialog/CVantorelDlg.h"
#include "platform/DesktopPlatform.h"

#include <QDir>
#include <QIcon>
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
    DesktopPlatform platform;
    // The working folder is read once: later changes of the current directory don't matter.
    CVantorelDlg dialog(platform, QDir::currentPath());
    dialog.OnInitDialog();
    platform.setMessageBoxParent(&dialog);
    connect(&dialog, &QDialog::finished, this, &QCoreApplication::quit);
    dialog.show();
    return exec();
}
