#pragma once

#include "app/CommandLine.h"
#include "datetime/FieldTexts.h"
#include "datetime/InputState.h"
#include "session/Session.h"
#include "ui/Looks.h"

#include <QDialog>

#include <array>
#include <optional>

class CColoredLabel;
class DialogUnits;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStyle;
class QTimer;
class QWindow;
class TrayIcon;

// The program's one window: a view of the session. It owns every control, shows the
// session's state on them and routes each user action, focus change and pointer move to the
// session; the handlers keep their names as thin routes.
class CVantorelDlg final : public QDialog {
    Q_OBJECT
public:
    CVantorelDlg(Platform &platform, const QString &workingFolder, QWidget *parent = nullptr);

    // Everything that happens before the window is first shown.
    void OnInitDialog();

    // One tick of the 250 ms timer.
    void OnTimer();
    void AddInfoLine(const QString &text);

    Session &session() { return m_session; }
    TrayIcon &trayIcon() const { return *m_trayIcon; }
    const CountdownState &countdown() const { return m_session.countdown(); }
    const SettingsValues &settings() const { return m_session.settings(); }
    const ExecutedActionsRecord &record() const { return m_session.record(); }
    QTimer *tickTimer() const { return m_session.tickTimer(); }

    void setVisible(bool visible) override;
    // Shows the window, un-hidden and restored, in front of the others.
    void comeToFront();
    // Does what a start of the program asked, as a user would by hand: the event time into
    // the fields, the action chosen in the list, Start pressed.
    void applyRequest(const StartRequest &request);
    // The top-left corner of the window's frame, as the settings keep it.
    QPoint framePosition() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Building the window.
    void createControls(const DialogUnits &units);
    void connectHandlers();
    void followSession();
    void setUpStyles();

    // Showing the session's state.
    void showInfoLine(const QString &line);
    void showFields();
    void showValueDisplay();
    void ApplyLanguage();

    // Window life.
    void onFirstExposure();
    void onWindowBack();
    void onFocusWindowChanged(QWindow *focusWindow);
    void onTickStarted();
    void goAway(bool hide);
    void keepOnScreen();
    void fitActionListPopup();
    std::optional<int> buttonRecordAt(const QPoint &globalPosition) const;
    std::optional<int> buttonRecordUnderPointer() const;
    void updateHover();
    void highlightButton(std::optional<int> record);
    void setButtonFace(int record, const QColor &color);
    void onLeftButtonDown(const QPoint &globalPosition);
    bool isOwnWidget(QObject *object) const;
    bool windowEventFilter(QEvent *event);
    std::optional<Field> fieldOf(QObject *object) const;

    // The handlers, routed to the session.
    void OnStart();
    void OnReset();
    void OnValidate();
    void OnHelp();
    void OnLanguageButton();
    void OnInvisibleCheckBox();
    void OnLoopButton();
    void OnActionSelected(int index);
    void performStep(int record);

    Session m_session;
    HeldButtonState m_heldButton;
    bool m_scrollPending = false;
    // The session's fields are being put on the controls: no typing to pass back.
    bool m_showingFields = false;
    int m_highlightedButton = -1;
    bool m_firstPaintingDone = false;
    bool m_ownWindowHadFocus = false;

    QStyle *m_groupFrameStyle = nullptr;
    TrayIcon *m_trayIcon = nullptr;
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
