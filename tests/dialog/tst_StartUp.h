// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Qt Test finds its test functions through the meta-object, so a test needs both Q_OBJECT and a
// place among the private slots to be run.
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
