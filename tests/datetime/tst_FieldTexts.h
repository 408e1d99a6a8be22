/*
 * Declares the checks for converting times to field texts and back.
 */
#pragma once

#include <QObject>

class TestFieldTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTimeWithFieldDigits();
    void readsBackWhatItShows();
    void eventTimeTextJoinsTextsAsTyped_data();
    void eventTimeTextJoinsTextsAsTyped();
};
