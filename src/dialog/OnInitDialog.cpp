#include "dialog/CVantorelDlg.h"

#include "files/FileContext.h"
#include "files/SaveLeftovers.h"
#include "platform/Platform.h"
#include "ui/CColoredLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

// What saves of the program's own files left behind when an earlier run was cut short.
void ClearInterruptedSaves(const Paths &paths) {
    const auto onlyTheFile = [](const QString &path) {
        return [name = QFileInfo(path).fileName()](QStringView candidate) {
            return candidate == name;
        };
    };
    RemoveSaveLeftovers(paths.settingsFolder, onlyTheFile(paths.settingsFile));
    RemoveSaveLeftovers(paths.commandsFolder, onlyTheFile(paths.commandsFile));
    RemoveSaveLeftovers(paths.exportFolder, IsExportFileName);
}

} // namespace

void CVantorelDlg::OnInitDialog() {
    const QList<FolderFailure> unusable = CreateMissingFolders(m_paths);
    if (!unusable.isEmpty()) {
        showMessageBox(UnusableFoldersText(unusable), Platform::BoxIcon::Warning);
    }
    const auto reported = [&unusable](const QString &folder) {
        return std::any_of(
            unusable.begin(), unusable.end(),
            [&folder](const FolderFailure &failure) { return failure.folder == folder; });
    };
    ClearInterruptedSaves(m_paths);
    EnsureCommandsFile(m_paths.commandsFolder, m_paths.commandsFile);

    // Until the settings file names a language, the texts are those of the default language,
    // English, so that no line, record line or action item of this start is left empty.
    m_texts.selectMessages(LanguageOf(m_settings.values.language));
    // The settings come first, so the commands reader already reports in their language.
    FileContext context = fileContext();
    context.folderAlreadyReported = reported(m_paths.settingsFolder);
    ReadSettingsFile(m_paths.settingsFile, m_settings, context, m_record);
    m_invisibleCheckBox->setChecked(m_settings.values.hideWhenActive);
    context.folderAlreadyReported = reported(m_paths.commandsFolder);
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
