#pragma once

#include <QObject>

class StartUpTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createsTheFourFoldersInAnEmptyWorkingFolder();
    void secondStartCreatesNothingNew();
    void plainFileOfAFolderNameCountsAsPresent();
    void firstStartShowsDefaultsInTheWindow();
    void deferredSettingsMessageComesBeforeTheSuccessLine();
    void firstExposureClearsOutdatedExports();
};
