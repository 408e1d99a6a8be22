#include "session/Session.h"

#include "files/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>

void Session::openHelp() {
    AddInfoLine(m_texts.message(Msg::HelpPressed));
    const QString ownCopy = LanguageOf(m_settings.values.language) == Language::English
                                ? m_paths.englishHelp
                                : m_paths.germanHelp;
    const QString document =
        ChooseHelpDocument(ownCopy, InstalledHelpFolder(QCoreApplication::applicationDirPath()),
                           [](const QString &path) { return QFileInfo::exists(path); });
    // A missing file, no application for PDF files and an opener that fails all say so.
    m_platform.openWithDesktop(document, this, [this, document](bool opened) {
        if (!opened) {
            AddInfoLine(m_texts.message(Msg::HelpOpenFailed).arg(document));
        }
    });
}
