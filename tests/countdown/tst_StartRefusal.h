#pragma once

#include <QObject>

class TestStartRefusal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void separatorAndDirectoryItemsAreRefused_data();
    void separatorAndDirectoryItemsAreRefused();
    void sixthRefusalShowsNoBox();
    void itemsFilledInEnglishAreRefusedInGerman();
    void startWithoutAChosenItemArmsNothing();
    void choosingTheDirectoryItemOpensTheWorkingFolderEachTime();
};
