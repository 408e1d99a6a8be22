#include "session/Session.h"

void Session::openHelp() {
    AddInfoLine(m_texts.message(Msg::HelpPressed));
    const QString document = LanguageOf(m_settings.values.language) == Language::English
                                 ? m_paths.englishHelp
                                 : m_paths.germanHelp;
    // A missing file, no application for PDF files and an opener that fails all say so.
    m_platform.openWithDesktop(document, this, [this, document](bool opened) {
        if (!opened) {
            AddInfoLine(m_texts.message(Msg::HelpOpenFailed).arg(document));
        }
    });
}
