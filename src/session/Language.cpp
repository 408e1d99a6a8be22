// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

void Session::toggleLanguage() {
    m_settings.values.language = LanguageOf(m_settings.values.language) == Language::English
                                     ? QStringLiteral("Deutsch")
                                     : QStringLiteral("English");
    applyLanguage();
    AddInfoLine(m_texts.message(Msg::LanguagePressed) + m_texts.message(Msg::LanguageFromNow) +
                m_settings.values.language);
}

void Session::applyLanguage() {
    m_texts.selectAll(LanguageOf(m_settings.values.language));
    // The display's title reads "Remaining Seconds" again, even while it showed the loop time.
    m_valueTitle = m_texts.labelCaption(RemainingSecondsCaption);
    Q_EMIT languageChanged();
    Q_EMIT valueDisplayChanged();
}
