#include "dialog/CVantorelDlg.h"

#include "platform/Platform.h"

void CVantorelDlg::OnHelp() {
    AddInfoLine(m_texts.message(Msg::HelpPressed));
    const QString document = LanguageOf(m_settings.values.language) == Language::English
                                 ? m_paths.englishHelp
                                 : m_paths.germanHelp;
    if (!m_platform.openWithDesktop(document)) {
        AddInfoLine(m_texts.message(Msg::HelpOpenFailed).arg(document));
    }
}
