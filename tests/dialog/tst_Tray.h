/*
 * Declares the tray tests as private slots, where Qt Test finds them.
 */
#pragma once

#include <QObject>

class TrayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shownWhileArmedOrAway();
    void notShownAroundTheFirstShowing();
    void menuShowsStopsPostponesAndQuits();
    void speaksTheLanguage();
};
