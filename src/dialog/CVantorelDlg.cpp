// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include "dialog/DialogTemplate.h"
#include "dialog/DialogUnits.h"
#include "ui/Announcer.h"
#include "ui/CColoredLabel.h"
#include "ui/ControlEdgeStyle.h"
#include "ui/GroupFrameStyle.h"
#include "ui/InfoLineList.h"
#include "ui/ProgramChoicePane.h"
#include "ui/WarningBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <map>

namespace {

template <typename Widget> Widget *Made(const std::map<Control, QWidget *> &made, Control control) {
    return static_cast<Widget *>(made.at(control));
}

} // namespace

CVantorelDlg::CVantorelDlg(Session &session, QWidget *parent)
    : QDialog(parent), m_session(session), m_groupFrameStyle(new GroupFrameStyle),
      m_controlStyle(new ControlEdgeStyle) {
    m_groupFrameStyle->setParent(this);
    m_controlStyle->setParent(this);
    setObjectName(QStringLiteral("vantorelDialog"));
    setWindowTitle(QStringLiteral("Vantorel"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DialogFont());
    const DialogUnits units(font());
    // The controls lie at their places on a surface of the window's size, which scrolls where the
    // screen is too small for it and grows where the user makes the window larger.
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("windowScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the scroll bars follow the focus.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("windowContent"));
    m_content->setMinimumSize(units.toPixels(QRect(QPoint(0, 0), DialogSizeInUnits)).size());
    createControls(units);
    m_infoGroupPlace = m_groupBoxes[std::size_t(InformationGroupIndex)]->geometry();
    m_infoListPlace = m_infoList->geometry();
    scrollArea->setWidget(m_content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);
    setUpKeyboardAccess();
    resize(m_content->minimumSize());
    connectHandlers();
    followSession();
    // Every press, key and focus change of the window passes here before its control sees it.
    qApp->installEventFilter(this);
}

void CVantorelDlg::createControls(const DialogUnits &units) {
    QWidget *const surface = m_content;
    std::map<Control, QWidget *> made;
    for (const ControlTemplate &control : DialogControls()) {
        const QString text = QString::fromLatin1(control.templateText);
        QWidget *widget = nullptr;
        switch (control.kind) {
        case ControlKind::Edit: {
            auto *edit = new QLineEdit(surface);
            edit->setAlignment(Qt::AlignCenter);
            widget = edit;
            break;
        }
        case ControlKind::ColoredLabel:
            widget = new CColoredLabel(text, surface);
            break;
        case ControlKind::Button: {
            auto *button = new QPushButton(text, surface);
            // Enter must never press a button.
            button->setAutoDefault(false);
            button->setDefault(false);
            widget = button;
            break;
        }
        case ControlKind::GroupBox:
            widget = new QGroupBox(text, surface);
            break;
        case ControlKind::ComboBox: {
            auto *combo = new QComboBox(surface);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            widget = combo;
            break;
        }
        case ControlKind::ListBox:
            widget = new InfoLineList(surface);
            break;
        case ControlKind::DropDownList:
            widget = new QComboBox(surface);
            break;
        case ControlKind::ProgramPane:
            widget = new ProgramChoicePane(m_session, surface);
            break;
        case ControlKind::CheckBox: {
            auto *checkBox = new QCheckBox(text, surface);
            // The caption stands left of the box.
            checkBox->setLayoutDirection(Qt::RightToLeft);
            widget = checkBox;
            break;
        }
        }
        widget->setObjectName(QString::fromLatin1(control.objectName));
        widget->setStyle(control.kind == ControlKind::GroupBox ? m_groupFrameStyle
                                                               : m_controlStyle);
        QRect geometry = units.toPixels(control.dialogUnits);
        if (control.kind == ControlKind::ComboBox || control.kind == ControlKind::DropDownList) {
            // The template's height is that of the opened list; the closed box is one line.
            geometry.setHeight(widget->sizeHint().height());
        }
        widget->setGeometry(geometry);
        made[control.control] = widget;
    }

    for (std::size_t index = 0; index < m_groupBoxes.size(); ++index) {
        m_groupBoxes[index] = Made<QGroupBox>(made, GroupBoxes[index]);
        // Group boxes only frame their neighbours; they must never catch their clicks.
        m_groupBoxes[index]->lower();
    }
    for (std::size_t record = 0; record < m_buttons.size(); ++record) {
        m_buttons[record] = Made<QPushButton>(made, ButtonColors()[record].control);
    }
    for (std::size_t index = 0; index < m_labels.size(); ++index) {
        m_labels[index] = Made<CColoredLabel>(made, LabelStyles()[index].control);
    }
    constexpr std::array<Control, FieldCount> fieldControls{
        Control::YearEdit, Control::MonthEdit,  Control::DayEdit,
        Control::HourEdit, Control::MinuteEdit, Control::SecondEdit};
    for (std::size_t field = 0; field < m_fields.size(); ++field) {
        m_fields[field] = Made<QLineEdit>(made, fieldControls[field]);
    }
    m_startButton = Made<QPushButton>(made, Control::StartButton);
    m_resetButton = Made<QPushButton>(made, Control::ResetButton);
    m_helpButton = Made<QPushButton>(made, Control::HelpButton);
    m_languageButton = Made<QPushButton>(made, Control::LanguageButton);
    m_validateButton = Made<QPushButton>(made, Control::ValidateButton);
    m_loopButton = Made<QPushButton>(made, Control::LoopButton);
    m_invisibleCheckBox = Made<QCheckBox>(made, Control::InvisibleCheckBox);
    m_fromNowCheckBox = Made<QCheckBox>(made, Control::FromNowCheckBox);
    m_wakeCheckBox = Made<QCheckBox>(made, Control::WakeCheckBox);
    m_actionCombo = Made<QComboBox>(made, Control::ActionCombo);
    m_infoList = Made<InfoLineList>(made, Control::InfoList);
    m_remainingTitle = Made<CColoredLabel>(made, Control::RemainingTitleLabel);
    m_remainingValue = Made<CColoredLabel>(made, Control::RemainingValueLabel);
    m_whenCombo = Made<QComboBox>(made, Control::WhenCombo);
    // In the order of the choices; their captions come with the language.
    m_whenCombo->addItems({QString(), QString(), QString()});
    m_programPane = Made<ProgramChoicePane>(made, Control::ProgramPane);
    m_programPane->hide();
    takeWeeklyControls(made);
    // The warning's answers lie over the information list while they are wanted.
    m_warningBar = new WarningBar(m_session, m_startButton, surface);
    m_warningBar->setGeometry(m_infoList->geometry());
    for (QPushButton *button : m_warningBar->findChildren<QPushButton *>()) {
        button->setStyle(m_controlStyle);
    }
    m_announcer = new Announcer(this);
}

void CVantorelDlg::connectHandlers() {
    connect(m_resetButton, &QPushButton::clicked, &m_session, &Session::reset);
    connect(m_helpButton, &QPushButton::clicked, &m_session, &Session::openHelp);
    connect(m_languageButton, &QPushButton::clicked, &m_session, &Session::toggleLanguage);
    connect(m_startButton, &QPushButton::clicked, &m_session, &Session::start);
    connect(m_validateButton, &QPushButton::clicked, &m_session, &Session::validate);
    connect(m_loopButton, &QPushButton::clicked, &m_session, &Session::showLoopTime);
    connect(m_invisibleCheckBox, &QCheckBox::clicked, &m_session, &Session::setHideWhenActive);
    connect(m_fromNowCheckBox, &QCheckBox::clicked, &m_session, &Session::setFromNow);
    connect(m_wakeCheckBox, &QCheckBox::clicked, &m_session, &Session::setWakeForAction);
    for (int record = 0; record < ColoredButtonCount; ++record) {
        if (const std::optional<StepButton> button =
                StepButtonOf(ButtonColors()[std::size_t(record)].control)) {
            connect(m_buttons[std::size_t(record)], &QPushButton::clicked, this,
                    [this, step = button->step] { m_session.step(step); });
        }
    }
    for (const Field field : AllFields) {
        // Typing, pasting and any other change of a field's text reach the session's fields.
        connect(m_fields[std::size_t(field)], &QLineEdit::textChanged, this,
                [this, field](const QString &text) { m_session.editField(field, text); });
    }
    // What the box shows, an item or text typed over one, is what Start arms.
    connect(m_actionCombo, &QComboBox::editTextChanged, &m_session, &Session::setActionText);
    connect(m_actionCombo, &QComboBox::activated, this,
            [this](int index) { m_session.chooseAction(m_actionCombo->itemText(index)); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &CVantorelDlg::onFocusWindowChanged);
    connect(m_whenCombo, &QComboBox::activated, this,
            [this](int index) { m_session.setArmingChoice(ArmingChoice(index)); });
    connectWeeklyControls();
}

void CVantorelDlg::followSession() {
    connect(&m_session, &Session::infoLineAdded, this, &CVantorelDlg::showInfoLine);
    connect(&m_session, &Session::fieldsChanged, this, &CVantorelDlg::showFields);
    connect(&m_session, &Session::fromNowChanged, this, &CVantorelDlg::showFromNow);
    connect(&m_session, &Session::armingChoiceChanged, this, &CVantorelDlg::showArmingChoice);
    connect(&m_session, &Session::actionTextChanged, this, &CVantorelDlg::showActionText);
    connect(&m_session, &Session::valueDisplayChanged, this, &CVantorelDlg::showValueDisplay);
    connect(&m_session, &Session::languageChanged, this, &CVantorelDlg::ApplyLanguage);
    connect(&m_session, &Session::hideWhenActiveChanged, this,
            [this] { m_invisibleCheckBox->setChecked(m_session.settings().hideWhenActive); });
    connect(&m_session, &Session::wakeForActionChanged, this,
            [this] { m_wakeCheckBox->setChecked(m_session.wakeForAction()); });
    // Only from the field whose entry ran out: the user may have moved on meanwhile.
    connect(&m_session, &Session::focusDeadlineReached, this, [this](Field field) {
        if (m_fields[std::size_t(field)]->hasFocus()) {
            m_startButton->setFocus();
        }
    });
    connect(&m_session, &Session::outcomeReported, m_announcer, &Announcer::announce);
    connect(&m_session, &Session::stepped, this, &CVantorelDlg::announceStep);
    connect(&m_session, &Session::windowAwayRequested, this, &CVantorelDlg::goAway);
    connect(&m_session, &Session::warningWithoutNotification, this, &CVantorelDlg::comeToFront);
}

void CVantorelDlg::showInfoLine(const QString &line) {
    m_infoList->addItem(line);
    // Scrolling lays the list out again: once per turn of the event loop, however many lines
    // came meanwhile, keeps a burst of lines linear.
    if (!m_scrollPending) {
        m_scrollPending = true;
        QTimer::singleShot(0, this, [this] {
            m_scrollPending = false;
            m_infoList->scrollToBottom();
        });
    }
}

// What the session puts on the controls is not sent back to it as typing.
void CVantorelDlg::showFields() {
    for (const Field field : AllFields) {
        QLineEdit *edit = m_fields[std::size_t(field)];
        const QSignalBlocker notTyping(edit);
        if (edit->text() != m_session.fields()[field]) {
            edit->setText(m_session.fields()[field]);
        }
    }
}

// A duration leaves the year and month out: their fields and steps rest, showing a dash.
void CVantorelDlg::showFromNow() {
    m_fromNowCheckBox->setChecked(m_session.fromNow());
    for (const Field field : AllFields) {
        const bool used = m_session.isFieldUsed(field);
        QLineEdit *edit = m_fields[std::size_t(field)];
        edit->setEnabled(used);
        edit->setPlaceholderText(used ? QString() : QStringLiteral("\u2013"));
    }
    for (int record = 0; record < ColoredButtonCount; ++record) {
        if (const std::optional<StepButton> button =
                StepButtonOf(ButtonColors()[std::size_t(record)].control);
            button && button->step.field) {
            m_buttons[std::size_t(record)]->setEnabled(m_session.isFieldUsed(*button->step.field));
        }
    }
}

void CVantorelDlg::showActionText() {
    const QSignalBlocker notTyping(m_actionCombo);
    const QString &text = m_session.actionText();
    const int item = m_actionCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0) {
        m_actionCombo->setCurrentIndex(item);
    } else {
        m_actionCombo->setEditText(text);
    }
}

void CVantorelDlg::showValueDisplay() {
    // Until the texts of a language are on the controls, the title shows nothing of its own.
    // The display is read by its title, with the number after it; the title changes seldom, the
    // number every second of a countdown.
    if (const QString &title = m_session.valueTitle(); !title.isEmpty()) {
        m_remainingTitle->setLabelText(title);
        if (m_remainingValue->accessibleName() != title) {
            m_remainingValue->setAccessibleName(title);
        }
    }
    m_remainingValue->setLabelText(m_session.valueText());
    m_remainingValue->setAccessibleDescription(m_session.valueText());
}

// Room beyond the window's own size goes to the information list; every other control stays.
void CVantorelDlg::giveTheListTheRoom() {
    const QSize extra = (m_content->size() - m_content->minimumSize()).expandedTo(QSize(0, 0));
    const auto grown = [extra](const QRect &place) {
        return QRect(place.topLeft(), place.size() + extra);
    };
    m_groupBoxes[std::size_t(InformationGroupIndex)]->setGeometry(grown(m_infoGroupPlace));
    m_infoList->setGeometry(grown(m_infoListPlace));
    m_warningBar->setGeometry(m_infoList->geometry());
}

std::optional<Field> CVantorelDlg::fieldOf(QObject *object) const {
    const auto found = std::find(m_fields.begin(), m_fields.end(), object);
    if (found == m_fields.end()) {
        return std::nullopt;
    }
    return AllFields[std::size_t(found - m_fields.begin())];
}

bool CVantorelDlg::isOwnWidget(QObject *object) const {
    return object->isWidgetType() &&
           (object == this || isAncestorOf(static_cast<QWidget *>(object)));
}

bool CVantorelDlg::eventFilter(QObject *watched, QEvent *event) {
    if (watched == windowHandle()) {
        return windowEventFilter(event);
    }
    if (!isOwnWidget(watched)) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_content) {
            giveTheListTheRoom();
        }
        return false;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter never presses a button or ends the dialog.
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A context menu or an opened list takes the focus only for a moment.
        if (const auto field = fieldOf(watched);
            field && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            if (event->type() == QEvent::FocusIn) {
                // The entry empties the field before a screen reader reads it: it hears the
                // value that was there from the description.
                auto *edit = static_cast<QLineEdit *>(watched);
                edit->setAccessibleDescription(
                    m_session.texts().message(Msg::FieldShowed).arg(edit->text()));
                m_session.beginFieldEntry(*field);
            } else {
                // The value it tells of is no longer the one the field shows.
                static_cast<QLineEdit *>(watched)->setAccessibleDescription({});
                m_session.finishFieldEntry(*field);
            }
        }
        return false;
    case QEvent::Enter:
    case QEvent::Leave:
        if (const auto button = std::find(m_buttons.begin(), m_buttons.end(), watched);
            button != m_buttons.end()) {
            followPointer(int(button - m_buttons.begin()), event->type() == QEvent::Enter);
        }
        return false;
    default:
        return false;
    }
}

// The window sees a press before any control does, and before a control takes the focus.
bool CVantorelDlg::windowEventFilter(QEvent *event) {
    switch (event->type()) {
    case QEvent::Expose:
        // Later exposures may come from a tooltip or popup of the window's own that vanished.
        if (windowHandle()->isExposed() && !m_firstPaintingDone) {
            onFirstExposure();
        }
        break;
    case QEvent::MouseButtonPress:
        if (const auto *press = static_cast<QMouseEvent *>(event);
            press->button() == Qt::LeftButton) {
            onLeftButtonDown(press->globalPosition().toPoint());
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            releaseHeldStep();
        }
        break;
    // A held button has the pointer to itself until the release: no button hears it leave, the
    // window sees it move.
    case QEvent::MouseMove:
        if (m_heldStepRecord &&
            buttonRecordAt(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()) !=
                m_heldStepRecord) {
            followPointer(*m_heldStepRecord, false);
        }
        break;
    default:
        break;
    }
    return false;
}
