/*
 * Armed actions keep their clock time across zones; overdue warnings keep their seconds.
 */
#pragma once

#include <QObject>

class TestZoneChange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void armedTimeFollowsIntoTheNewZone_data();
    void armedTimeFollowsIntoTheNewZone();
    void overdueWarningKeepsItsSeconds();
};
