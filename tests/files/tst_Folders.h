// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The slots work inside the folder owned by m_temporary, so pathOf() may be called only once
// init() has created it. The destructor of QTemporaryDir removes whatever they leave behind.
class TestFolders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void preparesFoldersAndTellsWhyNot_data();
    void preparesFoldersAndTellsWhyNot();
    void readOnlyParentKeepsTheFolderFromBeingCreated();
    void boxNamesEveryFolderInBothLanguages();

private:
    QString pathOf(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_temporary;
};
