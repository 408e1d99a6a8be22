#pragma once

#include <QApplication>

// The application: sets up the program's looks and runs its one window until it ends.
class CVantorelApp final : public QApplication {
    Q_OBJECT
public:
    CVantorelApp(int &argc, char **argv);

    // Runs the program; returns the exit code of the event loop.
    int InitInstance();
};
