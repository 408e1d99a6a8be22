// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// Declares the Qt Test slots for leftover and export names; each _data slot feeds the slot of the
// same name, and m_temporary owns the folder m_folder names.
class TestSaveLeftovers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void recognisesLeftoversOfOwnFilesOnly_data();
    void recognisesLeftoversOfOwnFilesOnly();
    void removesOnlyPlainLeftoverFiles();
    void recognisesExportFileNames_data();
    void recognisesExportFileNames();

private:
    QString m_folder;
    std::unique_ptr<QTemporaryDir> m_temporary;
};
