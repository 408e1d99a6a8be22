// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The window on a screen 1280 pixels wide and 800 high, at twice the scale: 640 by 400 of the
// window's own pixels, narrower than the window wants.
int main(int argc, char **argv) {
    const QTemporaryDir folder;
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "Wide", "x": 0, "y": 0, "width": 1280,)"
                   R"( "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0) {
        return 1;
    }
    file.close();
    // Named from its own folder: the platform's options are split at colons, which a path on
    // Windows holds.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QDir::setCurrent(previous);
    return RunRegisteredTestClasses(argc, argv);
}
