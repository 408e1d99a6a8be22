// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "files/BilingualErrorText.h"

void Session::readSettingsFile(bool folderReported) {
    const SettingsReading reading =
        ReadSettingsFile(m_paths.settingsFile, m_settings.values, m_platform.uiLanguages());
    // Shown once the information list can take it: after the file's own findings, or at the
    // first tick when nothing could be read.
    if (reading.replaced) {
        m_settings.deferredMessage = BilingualErrorText(
            reading.replaced->entry, reading.replaced->errorNumber, BilingualLayout::InfoLine);
    }
    if (reading.unread) {
        if (!folderReported) {
            showMessageBox(BilingualErrorText(reading.unread->entry, reading.unread->errorNumber,
                                              BilingualLayout::MessageBox),
                           Platform::BoxIcon::Warning);
        }
        return;
    }
    // The findings are said in the language the file chose, once all of it is read.
    m_texts.selectMessages(LanguageOf(m_settings.values.language));
    for (const FileFinding &finding : reading.findings) {
        AddInfoLine(FindingText(finding, m_texts));
    }
    if (!m_settings.deferredMessage.isEmpty()) {
        AddInfoLine(m_settings.deferredMessage);
        m_settings.deferredMessage.clear();
    }
    AddInfoLine(m_texts.message(Msg::SettingsRead));
    m_record.appendLine(nowText(), m_texts.message(Msg::ApplicationStart));
}

void Session::readCommandsFile(bool folderReported) {
    CommandsReading reading = ReadCommandsFile(m_paths.commandsFile, m_actions);
    if (reading.unread && !folderReported) {
        // The box comes before a missing file is replaced.
        showMessageBox(BilingualErrorText(reading.unread->entry, reading.unread->errorNumber,
                                          BilingualLayout::MessageBox),
                       Platform::BoxIcon::Warning);
    }
    if (reading.missing()) {
        reading = ReadDefaultCommandsFile(m_paths.commandsFile, m_actions);
    }
    if (!reading.read) {
        return;
    }
    for (const FileFinding &finding : reading.findings) {
        AddInfoLine(FindingText(finding, m_texts));
    }
    AddInfoLine(m_texts.message(Msg::CommandsRead));
}
