#pragma once

#include <QObject>

class TestStartOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersWithoutDisplayOrFolder_data();
    void answersWithoutDisplayOrFolder();
    void worksInTheFolderItIsGiven();
    void worksInTheUserDataFolder_data();
    void worksInTheUserDataFolder();
    void laterStartFindsTheFolderByItsOption();
    void refusesAnActionTheFolderLacks_data();
    void refusesAnActionTheFolderLacks();
};
