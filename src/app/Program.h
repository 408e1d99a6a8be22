#pragma once

#include "dialog/CVantorelDlg.h"
#include "session/Session.h"
#include "ui/TrayIcon.h"

#include <QObject>

class Platform;

// One run of the program: the session, and its views, the window and the tray icon, tied
// together before anything can happen, so that no signal, request or ending is missed while
// start-up reads its files and asks in message boxes.
class Program final : public QObject {
    Q_OBJECT
public:
    Program(Platform &platform, const QString &workingFolder);

    // Start-up up to the window: the session reads its folders and files, which may ask in
    // message boxes, and the window is prepared. False when the program was ended meanwhile.
    bool initialise();
    // The window shows, and the requests that waited are done.
    void show();
    // Ends the program by the close box's steps. During start-up the files are read first, so
    // that closing writes what they hold; a message box still open closes at once.
    void end();
    // The arguments of a later start in the same folder: the window comes back and the session
    // does what they ask, once start-up is through.
    void takeLaterStart(const QStringList &arguments);

    Session session;
    CVantorelDlg dialog;
    TrayIcon tray;

private:
    bool m_initialising = false;
    bool m_endWanted = false;
};
