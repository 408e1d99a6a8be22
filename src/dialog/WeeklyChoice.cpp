// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include "datetime/WeeklySchedule.h"
#include "ui/CColoredLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

template <typename Widget>
Widget *Taken(const std::map<Control, QWidget *> &made, Control control) {
    auto *widget = qobject_cast<Widget *>(made.at(control));
    Q_ASSERT(widget);
    return widget;
}

constexpr std::array<Control, 7> DayControls{Control::MondayCheckBox,    Control::TuesdayCheckBox,
                                             Control::WednesdayCheckBox, Control::ThursdayCheckBox,
                                             Control::FridayCheckBox,    Control::SaturdayCheckBox,
                                             Control::SundayCheckBox};

// The choices of the box, in its order.
constexpr std::array<std::pair<ArmingChoice, Msg>, 2> WhenChoices{{
    {ArmingChoice::AtTime, Msg::WhenAtTime},
    {ArmingChoice::EveryWeek, Msg::WhenEveryWeek},
}};

} // namespace

void CVantorelDlg::takeWeeklyControls(const std::map<Control, QWidget *> &made) {
    m_whenCombo = Taken<QComboBox>(made, Control::WhenCombo);
    m_whenCombo->setEditable(false);
    for (const auto &[choice, text] : WhenChoices) {
        m_whenCombo->addItem(QString(), int(choice));
    }
    for (std::size_t day = 0; day < DayControls.size(); ++day) {
        m_dayCheckBoxes[day] = Taken<QCheckBox>(made, DayControls[day]);
        // The box first, then the day, as days are read.
        m_dayCheckBoxes[day]->setLayoutDirection(Qt::LeftToRight);
    }
    m_startWithDesktopCheckBox = Taken<QCheckBox>(made, Control::StartWithDesktopCheckBox);
    m_startWithDesktopCheckBox->setLayoutDirection(Qt::LeftToRight);
    showArmingChoice();
    showScheduleDays();
}

void CVantorelDlg::connectWeeklyControls() {
    // By the pointer or by the arrow keys; what the session shows on it is not sent back.
    connect(m_whenCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_session.setArmingChoice(ArmingChoice(m_whenCombo->itemData(index).toInt()));
    });
    for (std::size_t day = 0; day < m_dayCheckBoxes.size(); ++day) {
        connect(m_dayCheckBoxes[day], &QCheckBox::clicked, this,
                [this, day](bool chosen) { m_session.setScheduleDay(int(day), chosen); });
    }
    connect(m_startWithDesktopCheckBox, &QCheckBox::clicked, &m_session,
            &Session::setStartWithDesktop);
    connect(&m_session, &Session::armingChoiceChanged, this, &CVantorelDlg::showArmingChoice);
    connect(&m_session, &Session::scheduleDaysChanged, this, &CVantorelDlg::showScheduleDays);
    connect(&m_session, &Session::startWithDesktopChanged, this,
            [this] { m_startWithDesktopCheckBox->setChecked(m_session.startsWithDesktop()); });
}

// Every week needs no date: the days and starting with the desktop take the place of its fields
// and steps. At the time, the window is as it has always been.
void CVantorelDlg::showArmingChoice() {
    const bool weekly = m_session.armingChoice() == ArmingChoice::EveryWeek;
    {
        const QSignalBlocker notChosen(m_whenCombo);
        m_whenCombo->setCurrentIndex(m_whenCombo->findData(int(m_session.armingChoice())));
    }
    for (const Field field : {Field::Year, Field::Month, Field::Day}) {
        m_fields[std::size_t(field)]->setVisible(!weekly);
        m_labels[std::size_t(LabelIndexOf(field))]->setVisible(!weekly);
    }
    for (int record = 0; record < ColoredButtonCount; ++record) {
        if (const std::optional<StepButton> button =
                StepButtonOf(ButtonColors()[std::size_t(record)].control);
            button && button->step.field && *button->step.field <= Field::Day) {
            m_buttons[std::size_t(record)]->setVisible(!weekly);
        }
    }
    for (QCheckBox *day : m_dayCheckBoxes) {
        day->setVisible(weekly);
    }
    m_startWithDesktopCheckBox->setVisible(weekly);
    if (weekly) {
        m_startWithDesktopCheckBox->setChecked(m_session.startsWithDesktop());
    }
    m_fromNowCheckBox->setEnabled(!weekly);
}

void CVantorelDlg::showScheduleDays() {
    for (std::size_t day = 0; day < m_dayCheckBoxes.size(); ++day) {
        const QSignalBlocker notClicked(m_dayCheckBoxes[day]);
        m_dayCheckBoxes[day]->setChecked((m_session.scheduleDays() >> day & 1U) != 0);
    }
}

void CVantorelDlg::applyWeeklyLanguage() {
    const TextTables &texts = m_session.texts();
    const Language language = LanguageOf(m_session.settings().language);
    for (int index = 0; index < m_whenCombo->count(); ++index) {
        m_whenCombo->setItemText(index, texts.message(WhenChoices[std::size_t(index)].second));
    }
    m_whenCombo->setToolTip(texts.message(Msg::WhenToolTip));
    m_whenCombo->setAccessibleName(texts.message(Msg::WhenToolTip).section(u':', 0, 0));
    const QLocale locale(language == Language::English ? QLocale::English : QLocale::German);
    for (std::size_t day = 0; day < m_dayCheckBoxes.size(); ++day) {
        const QString name = locale.dayName(int(day) + 1);
        // Two letters, as calendars head their columns: the boxes stand four abreast.
        m_dayCheckBoxes[day]->setText(locale.standaloneDayName(int(day) + 1).left(2));
        // A reader hears the whole day, not its short form.
        m_dayCheckBoxes[day]->setAccessibleName(name);
        m_dayCheckBoxes[day]->setToolTip(texts.message(Msg::DayToolTip).arg(name));
    }
    m_startWithDesktopCheckBox->setText(texts.message(Msg::StartWithDesktop));
    m_startWithDesktopCheckBox->setToolTip(texts.message(Msg::StartWithDesktopToolTip));
}
