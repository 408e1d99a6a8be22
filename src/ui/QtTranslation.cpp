// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/QtTranslation.h"

#include "session/Session.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

// Keeps one translator in step with the session's language: each languageChanged signal runs
// follow(), which compares the wanted state with m_installed and acts only where they differ.
QtTranslation::QtTranslation(const Session &session, QObject *parent)
    : QObject(parent), m_session(session) {
    connect(&m_session, &Session::languageChanged, this, &QtTranslation::follow);
}

void QtTranslation::follow() {
    const bool german = LanguageOf(m_session.settings().language) == Language::German;
    // After a failed load m_installed is still false, so a change to English ends here, while a
    // later signal for German searches the folders again.
    if (german == m_installed) {
        return;
    }
    if (!german) {
        QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
        return;
    }
    // Qt's own folder of translations; a program installed on Windows carries them beside it.
    for (const QString &folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        // Looks for a name such as qtbase_de.qm; the first folder where it loads ends the search.
        if (m_translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"),
                              QStringLiteral("_"), folder)) {
            m_installed = QCoreApplication::installTranslator(&m_translator);
            return;
        }
    }
}
