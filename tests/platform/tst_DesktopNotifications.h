// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Lets the test program's main name the notification tests. The slots must match the class in
// tst_DesktopNotifications.cpp, where they are defined; each _data slot supplies the rows for its
// namesake.
class TestDesktopNotifications : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notificationCarriesItsTextsAndActions();
    void bodyShowsAsPlainText_data();
    void bodyShowsAsPlainText();
    void aNewNotificationTakesThePlaceOfTheShownOne();
    void onlyTheShownNotificationsActionsArrive_data();
    void onlyTheShownNotificationsActionsArrive();
    void closingIsReportedOnceForTheShownNotification_data();
    void closingIsReportedOnceForTheShownNotification();
    void showFailsSoonWithoutAnAnsweringService_data();
    void showFailsSoonWithoutAnAnsweringService();
};
