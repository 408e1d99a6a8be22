#pragma once

#include <QObject>

class WindowPlaceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void positionOnScreens_data();
    void positionOnScreens();
    void restartsKeepThePosition();
    void positionOffEveryScreenIsBroughtBack();
    void ownPopupsLeaveAnEntryAlone();
    void windowComingBackEndsAnEntry_data();
    void windowComingBackEndsAnEntry();
};
