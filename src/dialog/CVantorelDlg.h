#pragma once

#include "app/Paths.h"
#include "countdown/CountdownState.h"
#include "countdown/ExecutedActionsRecord.h"
#include "datetime/Calendar.h"
#include "datetime/EventDistance.h"
#include "datetime/FieldTexts.h"
#include "datetime/InputState.h"
#include "files/Commands.h"
#include "files/FileContext.h"
#include "files/Settings.h"
#include "platform/LocalTime.h"
#include "platform/Platform.h"
#include "ui/Looks.h"
#include "ui/TextTables.h"

#include <QDialog>

#include <array>
#include <optional>

class CColoredLabel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStyle;
class QTimer;
class QWindow;

// The program's one window. It owns every control and all the program's state, and routes
// each user action, focus change and timer tick to its handler. The handlers live in the
// folders of the subsystems they belong to.
class CVantorelDlg final : public QDialog {
    Q_OBJECT
public:
    CVantorelDlg(Platform &platform, const QString &workingFolder, QWidget *parent = nullptr);

    // Everything that happens before the window is first shown.
    void OnInitDialog();

    // One tick of the 250 ms timer.
    void OnTimer();
    void AddInfoLine(const QString &text);

    const CountdownState &countdown() const { return m_countdown; }
    const SettingsValues &settings() const { return m_settings.values; }
    const ExecutedActionsRecord &record() const { return m_record; }
    QTimer *tickTimer() const { return m_timer; }

    void setVisible(bool visible) override;
    // Shows the window, un-hidden and restored, in front of the others.
    void comeToFront();
    // The top-left corner of the window's frame, as the settings keep it.
    QPoint framePosition() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Building the window.
    void createControls();
    void connectHandlers();
    QRect toPixels(const QRect &dialogUnits) const;
    void setUpStyles();
    // What the file readers report to: this window's texts, platform and information list.
    FileContext fileContext();

    // Window life.
    void onFirstExposure();
    void onWindowBack();
    void onFocusWindowChanged(QWindow *focusWindow);
    void keepOnScreen();
    void fitActionListPopup();
    void runFirstPaintingSetUp();
    std::optional<int> buttonRecordAt(const QPoint &globalPosition) const;
    std::optional<int> buttonRecordUnderPointer() const;
    void updateHover();
    void highlightButton(std::optional<int> record);
    void setButtonFace(int record, const QColor &color);
    void onLeftButtonDown(const QPoint &globalPosition);
    bool isOwnWidget(QObject *object) const;
    bool windowEventFilter(QEvent *event);

    // Language.
    void ApplyLanguage();
    void OnLanguageButton();

    // Input fields.
    void fillFieldsAtStartUp();
    void ShowTimeInFields(const LocalTime &time);
    FieldTexts fieldTexts() const;
    void setFieldTexts(const FieldTexts &texts);
    void onFieldFocusIn(Field field);
    void onFieldFocusOut(Field field);
    void onFieldEdited(Field field);
    void endEntryWithoutFocus();
    std::optional<Field> fieldOf(QObject *object) const;

    // Step buttons.
    void performStep(int record);
    void StepLoopTimeBy(int step);
    void OnLoopButton();
    void showLoopTime();
    void revertLoopDisplay();
    void onHeldButtonsTick();

    // Validate and Reset.
    MeasuredEvent EventDistance();
    qint64 ClockSeconds();
    // Adds the line that tells why the event cannot be aimed at, if it cannot.
    bool refuseUnreachableEvent(const MeasuredEvent &event);
    void ShowRemainingValue();
    void OnValidate();
    void OnReset();

    // Countdown.
    void OnStart();
    void OnInvisibleCheckBox();
    void OnActionSelected(int index);
    std::optional<QString> selectedItemText() const;
    void runHideCountdownTick();
    void runCountdownStep();
    void ExecuteAction();
    void writeExportFile();
    QString nowText() const;
    void showMessageBox(const QString &text, Platform::BoxIcon icon);

    // Help.
    void OnHelp();

    Platform &m_platform;
    const Paths m_paths;
    TextTables m_texts;
    Settings m_settings;
    ActionList m_actions;
    ExecutedActionsRecord m_record;
    SecondsClock m_secondsClock;
    LocalTime m_clockRecord;
    InputState m_input;
    StepState m_steps;
    CountdownState m_countdown;
    int m_lineCounter = 0;
    bool m_scrollPending = false;
    int m_highlightedButton = -1;
    bool m_firstPaintingDone = false;
    bool m_ownWindowHadFocus = false;
    // A message box or another blocking step is open: ticks arriving meanwhile are dropped.
    int m_blockingDepth = 0;

    QTimer *m_timer = nullptr;
    QStyle *m_groupFrameStyle = nullptr;
    std::array<QLineEdit *, FieldCount> m_fields{};
    std::array<CColoredLabel *, 8> m_labels{}; // in label-style order
    std::array<QPushButton *, ColoredButtonCount> m_buttons{};
    std::array<QGroupBox *, 5> m_groupBoxes{};
    QCheckBox *m_invisibleCheckBox = nullptr;
    QComboBox *m_actionCombo = nullptr;
    QListWidget *m_infoList = nullptr;
    CColoredLabel *m_remainingTitle = nullptr;
    CColoredLabel *m_remainingValue = nullptr;
};
