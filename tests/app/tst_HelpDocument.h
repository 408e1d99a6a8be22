/*
 * Declares two table-driven tests of the help document, each with its _data slot.
 */
#pragma once

#include <QObject>

class TestHelpDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void installedFolderLiesBesideTheExecutable_data();
    void installedFolderLiesBesideTheExecutable();
    void ownCopyFirstThenTheInstalledOne_data();
    void ownCopyFirstThenTheInstalledOne();
};
