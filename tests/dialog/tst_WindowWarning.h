/*
 * Declares the tests for the shutdown warning in the window and on the notification.
 */
#pragma once

#include <QObject>

class WindowWarningTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowOffersTheAnswersWithoutNotifications_data();
    void windowOffersTheAnswersWithoutNotifications();
    void hiddenWindowComesBackWithTheWarning();
    void clickOnTheNotificationShowsTheWindow();
};
