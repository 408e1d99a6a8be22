// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"
#include "session/Session.h"
#include "ui/Looks.h"

#include <QDialog>

#include <array>
#include <map>
#include <optional>

class Announcer;
class CColoredLabel;
class DialogUnits;
class InfoLineList;
class ProgramChoicePane;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStyle;
class QTimer;
class QWindow;
class WarningBar;

// The program's one window: a view of the session. It owns every control, shows the
// session's state on them and routes each user action, focus change and pointer move to the
// session.
//
// Where each part lives, in dialog/:
//   DialogTemplate.cpp   every control's id, type, place and template text (ui/Controls.h names
//                        them)
//   CVantorelDlg.cpp     making the controls, wiring them to the session, showing its state,
//                        the window's event filter
//   KeyboardAccess.cpp   Tab order, captions tied to their fields
//   ApplyLanguage.cpp    captions, mnemonics, tooltips and names for screen readers
//   StyleSetUp.cpp       fonts and colours
//   StepButtons.cpp      telling a screen reader what a + or - button stepped to
//   ArmingChoice.cpp     what Start arms for: the fields of a time, or the program to wait for
//   WindowLife.cpp       showing, hiding, first exposure, the pointer's highlight, letting go
//                        of a held step button that the pointer left
//   Closing.cpp          Escape and the close box
class CVantorelDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CVantorelDlg(Session &session, QWidget *parent = nullptr);

    // Everything that happens before the window is first shown, once the session has read its
    // files: the looks, the fields and the action list.
    void OnInitDialog();

    void setVisible(bool visible) override;
    // Shows the window, un-hidden and restored, in front of the others.
    void comeToFront();
    // The top-left corner of the window's frame, as the settings keep it.
    QPoint framePosition() const;
    // Ends the program by the close box's steps without asking, as a termination signal or the
    // end of the desktop session does.
    void endWithoutAsking();

Q_SIGNALS:
    // The window was hidden or minimized (away), or came back.
    void awayChanged(bool away);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Building the window.
    void createControls(const DialogUnits &units);
    void connectHandlers();
    void setUpKeyboardAccess();
    // Makes the control a child of the group box, at the same place in the window.
    void moveIntoGroup(QWidget *control, int groupIndex);
    void followSession();
    void setUpStyles();

    // Showing the session's state.
    void showInfoLine(const QString &line);
    void showFields();
    void showFromNow();
    // The fields of a time, the program to wait for, or the days of the week and the time of
    // day, as Start arms for one or another.
    void showArmingChoice();
    // The choice of what Start arms for sits on the Input group's frame right after its caption,
    // as wide as the choice it shows.
    void placeWhenCombo();
    void showValueDisplay();
    void showActionText();
    void ApplyLanguage();
    // Every week: the days and starting with the desktop.
    void takeWeeklyControls(const std::map<Control, QWidget *> &made);
    void connectWeeklyControls();
    void showScheduleDays();
    void applyWeeklyLanguage();

    // Window life.
    void onFirstExposure();
    void onWindowBack();
    void onFocusWindowChanged(QWindow *focusWindow);
    void goAway(bool hide);
    void keepOnScreen();
    QSize sizeWithin(const QSize &area) const;
    void giveTheListTheRoom();
    void fitActionListPopup();
    std::optional<int> buttonRecordAt(const QPoint &globalPosition) const;
    void followPointer(int record, bool entered);
    void highlightButton(std::optional<int> record);
    void setButtonFace(int record, const QColor &color);
    void onLeftButtonDown(const QPoint &globalPosition);
    bool isOwnWidget(QObject *object) const;
    bool windowEventFilter(QEvent *event);
    std::optional<Field> fieldOf(QObject *object) const;

    void releaseHeldStep();
    // Tells a screen reader the value a step button gave its field or the loop time.
    void announceStep(const Step &step);
    void emitAwayChanged();

    Session &m_session;
    // The step button held down, while the pointer stays on it.
    std::optional<int> m_heldStepRecord;
    bool m_scrollPending = false;
    int m_highlightedButton = -1;
    bool m_firstPaintingDone = false;
    bool m_endingUnasked = false;
    bool m_ownWindowHadFocus = false;

    // What the controls lie on, and the list's places at the window's own size.
    QWidget *m_content = nullptr;
    QRect m_infoGroupPlace;
    QRect m_infoListPlace;
    QStyle *m_groupFrameStyle = nullptr;
    QStyle *m_controlStyle = nullptr;
    std::array<QLineEdit *, FieldCount> m_fields{};
    std::array<CColoredLabel *, 8> m_labels{}; // in label-style order
    std::array<QPushButton *, ColoredButtonCount> m_buttons{};
    std::array<QGroupBox *, 5> m_groupBoxes{};
    QPushButton *m_startButton = nullptr;
    QPushButton *m_resetButton = nullptr;
    QPushButton *m_helpButton = nullptr;
    QPushButton *m_languageButton = nullptr;
    QPushButton *m_validateButton = nullptr;
    QPushButton *m_loopButton = nullptr;
    QCheckBox *m_invisibleCheckBox = nullptr;
    QCheckBox *m_fromNowCheckBox = nullptr;
    QCheckBox *m_wakeCheckBox = nullptr;
    std::array<QCheckBox *, 7> m_dayCheckBoxes{}; // Monday first
    QCheckBox *m_startWithDesktopCheckBox = nullptr;
    QComboBox *m_actionCombo = nullptr;
    InfoLineList *m_infoList = nullptr;
    CColoredLabel *m_remainingTitle = nullptr;
    CColoredLabel *m_remainingValue = nullptr;
    WarningBar *m_warningBar = nullptr;
    QComboBox *m_whenCombo = nullptr;
    ProgramChoicePane *m_programPane = nullptr;
    Announcer *m_announcer = nullptr;
};
