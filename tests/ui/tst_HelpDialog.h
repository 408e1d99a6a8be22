/*
 * Declares TestHelpDialog so that tests/ui/main.cpp can name it in its list.
 */
#pragma once

#include <QObject>

class TestHelpDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensTheManualOfTheLanguage_data();
    void opensTheManualOfTheLanguage();
    void failureNamesThePathTried();
    void missingManualSaysWhereItLooked();
};
