// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include "datetime/WeeklySchedule.h"
#include "texts/Mnemonics.h"
#include "ui/CColoredLabel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// A control absent from the map makes at() throw std::out_of_range; a widget of another type gives
// a null pointer, which only a build with assertions stops at.
template <typename Widget>
Widget *Taken(const std::map<Control, QWidget *> &made, Control control) {
    auto *widget = qobject_cast<Widget *>(made.at(control));
    Q_ASSERT(widget);
    return widget;
}

// Monday comes first because the place in this array is the day's number throughout: Wednesday is
// index 2, bit 2 of the schedule's days and day 3 for QLocale.
constexpr std::array<Control, 7> DayControls{Control::MondayCheckBox,    Control::TuesdayCheckBox,
                                             Control::WednesdayCheckBox, Control::ThursdayCheckBox,
                                             Control::FridayCheckBox,    Control::SaturdayCheckBox,
                                             Control::SundayCheckBox};

} // namespace

// Must run before the other weekly methods, which use the check box pointers without testing them.
// Both show calls come last for the same reason.
void CVantorelDlg::takeWeeklyControls(const std::map<Control, QWidget *> &made) {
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
    for (std::size_t day = 0; day < m_dayCheckBoxes.size(); ++day) {
        // clicked, unlike toggled, is not emitted by setChecked(), so showing the session's state
        // never writes it back to the session. The day is captured by value, as the loop variable
        // is gone when the click comes.
        connect(m_dayCheckBoxes[day], &QCheckBox::clicked, this,
                [this, day](bool chosen) { m_session.setScheduleDay(int(day), chosen); });
    }
    connect(m_startWithDesktopCheckBox, &QCheckBox::clicked, &m_session,
            &Session::setStartWithDesktop);
    connect(&m_session, &Session::scheduleDaysChanged, this, &CVantorelDlg::showScheduleDays);
    connect(&m_session, &Session::startWithDesktopChanged, this,
            [this] { m_startWithDesktopCheckBox->setChecked(m_session.startsWithDesktop()); });
}

void CVantorelDlg::showScheduleDays() {
    for (std::size_t day = 0; day < m_dayCheckBoxes.size(); ++day) {
        const QSignalBlocker notClicked(m_dayCheckBoxes[day]);
        // The shift takes effect before the mask: with days 5 (binary 101), index 2 gives 5 >> 2 =
        // 1, so Wednesday is checked, while index 1 gives 2 & 1 = 0.
        m_dayCheckBoxes[day]->setChecked((m_session.scheduleDays() >> day & 1U) != 0);
    }
}

void CVantorelDlg::applyWeeklyLanguage() {
    const TextTables &texts = m_session.texts();
    const Language language = LanguageOf(m_session.settings().language);
    // The day names follow the program's language, not the system's locale; any language but
    // English gets German names.
    const QLocale locale(language == Language::English ? QLocale::English : QLocale::German);
    for (std::size_t day = 0; day < m_dayCheckBoxes.size(); ++day) {
        // QLocale counts days from 1 for Monday to 7 for Sunday, hence the added 1.
        const QString name = locale.dayName(int(day) + 1);
        // Two letters, as calendars head their columns: the boxes stand four abreast.
        m_dayCheckBoxes[day]->setText(locale.standaloneDayName(int(day) + 1).left(2));
        // A reader hears the whole day, not its short form.
        m_dayCheckBoxes[day]->setAccessibleName(name);
        m_dayCheckBoxes[day]->setToolTip(texts.message(Msg::DayToolTip).arg(name));
    }
    m_startWithDesktopCheckBox->setText(WithMnemonic(texts.message(Msg::StartWithDesktop)));
    m_startWithDesktopCheckBox->setToolTip(texts.message(Msg::StartWithDesktopToolTip));
}
