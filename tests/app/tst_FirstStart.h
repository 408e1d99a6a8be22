// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares the first start tests for the list in main.cpp. The source file repeats this class, so
// a slot changed here must change there.
class TestFirstStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newSettingsFileTakesTheDesktopsLanguage_data();
    void newSettingsFileTakesTheDesktopsLanguage();
    void desktopsLanguageListIsFollowed_data();
    void desktopsLanguageListIsFollowed();
    void existingSettingsFileIsNeverChanged_data();
    void existingSettingsFileIsNeverChanged();
};
