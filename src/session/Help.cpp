// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "files/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void Session::openHelp() {
    AddInfoLine(m_texts.message(Msg::HelpPressed));
    const QString ownCopy = LanguageOf(m_settings.values.language) == Language::English
                                ? m_paths.englishHelp
                                : m_paths.germanHelp;
    const QString installedFolder = InstalledHelpFolder(QCoreApplication::applicationDirPath());
    const auto exists = [](const QString &path) {
        return QFileInfo::exists(path);
    };
    const QString document = ChooseHelpDocument(ownCopy, installedFolder, exists);
    // Asking the desktop to open a missing file would only say that it failed.
    if (!exists(document)) {
        reportOutcome(
            m_texts.message(Msg::HelpMissing)
                .arg(QDir::toNativeSeparators(ownCopy),
                     QDir::toNativeSeparators(InstalledHelpCopy(ownCopy, installedFolder))));
        return;
    }
    // No application for PDF files and an opener that fails both say so.
    m_platform.openWithDesktop(document, this, [this, document](bool opened) {
        if (!opened) {
            reportOutcome(m_texts.message(Msg::HelpOpenFailed).arg(document));
        }
    });
}
