#include "dialog/CVantorelDlg.h"

#include "files/FileContext.h"
#include "platform/Platform.h"
#include "ui/CColoredLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>

void CVantorelDlg::OnInitDialog() {
    CreateMissingFolders(m_paths);
    EnsureCommandsFile(m_paths.commandsFolder, m_paths.commandsFile);

    // The settings come first, so the commands reader already reports in their language.
    FileContext context = fileContext();
    ReadSettingsFile(m_paths.settingsFile, m_settings, context, m_record);
    m_invisibleCheckBox->setChecked(m_settings.values.hideWhenActive);
    ReadCommandsFile(m_paths.commandsFile, m_actions, context);

    setUpStyles();
    fillFieldsAtStartUp();
    ShowRemainingValue();
    m_actionCombo->addItems(ActionComboItems(m_actions, m_texts));
    m_actionCombo->setCurrentIndex(0);
    m_timer->start();
    setWindowTitle(QStringLiteral("Vantorel"));
}

FileContext CVantorelDlg::fileContext() {
    return {m_texts, m_platform, [this](const QString &line) {
                AddInfoLine(line);
            }};
}
