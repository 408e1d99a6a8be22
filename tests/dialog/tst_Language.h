/*
 * Declares the language tests' slots, which Qt Test finds through the meta-object.
 */
#pragma once

#include <QObject>

class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageButtonSwitchesEverythingBackAndForth();
    void unknownLanguageShowsGermanAndFirstPressGivesEnglish();
    void linesAlreadyWrittenKeepTheirLanguage();
};
