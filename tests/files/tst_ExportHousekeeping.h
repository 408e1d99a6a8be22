// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The slots share m_folder and m_exportFolder, which init() renews before each run. The unique_ptr
// owns the temporary folder, so it vanishes from disk when replaced or when the object ends.
class TestExportHousekeeping : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void judgesNamesByTheirDate_data();
    void judgesNamesByTheirDate();
    void removesOnlyOutdatedTxtFiles();
    void failedRemovalIsReportedAndTheRestGoesOn();
    void missingFolderRemovesNothing();
    void removalReportsTheErrorNumber();

private:
    QString m_exportFolder;
    std::unique_ptr<QTemporaryDir> m_folder;
};
