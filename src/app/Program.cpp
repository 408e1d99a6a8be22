#include "app/Program.h"

#include "app/CommandLine.h"

#include <QCoreApplication>

Program::Program(Platform &platform, const QString &workingFolder)
    : session(platform, workingFolder), dialog(session), tray(session) {
    connect(&dialog, &CVantorelDlg::awayChanged, &tray, &TrayIcon::setWindowAway);
    connect(&tray, &TrayIcon::windowWanted, &dialog, &CVantorelDlg::comeToFront);
    connect(&tray, &TrayIcon::quitWanted, this, &Program::end);
    connect(&session, &Session::windowWanted, &dialog, &CVantorelDlg::comeToFront);
}

bool Program::initialise() {
    m_initialising = true;
    session.initialise();
    m_initialising = false;
    if (m_endWanted) {
        dialog.close();
        return false;
    }
    dialog.OnInitDialog();
    return true;
}

void Program::show() {
    dialog.show();
    session.startTakingRequests();
}

void Program::end() {
    if (!m_initialising) {
        dialog.close();
        return;
    }
    m_endWanted = true;
    // Every event loop returns, a message box's among them, and none waits from now on.
    QCoreApplication::exit(0);
}

void Program::takeLaterStart(const QStringList &arguments) {
    // The later start has refused bad arguments itself; its folder is this one.
    const ParsedCommandLine later =
        ParseCommandLine(QStringList{QCoreApplication::applicationFilePath()} + arguments);
    // During start-up the window is not ready to come; it shows when start-up is through.
    if (!m_initialising) {
        dialog.comeToFront();
    }
    if (later.outcome == ParsedCommandLine::Outcome::Run) {
        session.applyRequest(later.options.request);
    }
}
