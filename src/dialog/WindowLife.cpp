// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CVantorelDlg.h"

#include "dialog/Placement.h"
#include "ui/InfoLineList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

QList<QRect> ScreenAreas() {
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    return areas;
}

} // namespace

void CVantorelDlg::setVisible(bool visible) {
    // Placed before the window exists, the position is that of the frame the window manager
    // adds: the same point that closing saves, so the window stays put over any number of runs.
    // A position far off every screen is brought near one at once, since window systems cut
    // such coordinates to 16 bits and put the window anywhere.
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
        const QPoint stored = m_session.settings().startPosition;
        // Never larger than the screen it opens on; the frame is known only once it is shown.
        const QScreen *target = QGuiApplication::screenAt(stored);
        if (!target) {
            target = QGuiApplication::primaryScreen();
        }
        if (target) {
            resize(sizeWithin(target->availableGeometry().size()));
        }
        move(PositionOnScreens(stored, size(), ScreenAreas()).value_or(stored));
    }
    QDialog::setVisible(visible);
}

void CVantorelDlg::comeToFront() {
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

QPoint CVantorelDlg::framePosition() const {
    // The window's own answer is fresh; the widget's may predate the frame.
    return windowHandle() ? windowHandle()->framePosition() : pos();
}

void CVantorelDlg::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_firstPaintingDone && !event->spontaneous()) {
        onWindowBack();
    }
    emitAwayChanged();
}

void CVantorelDlg::hideEvent(QHideEvent *event) {
    QDialog::hideEvent(event);
    emitAwayChanged();
}

void CVantorelDlg::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    if ((static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized) &&
        !isMinimized()) {
        onWindowBack();
    }
    emitAwayChanged();
}

void CVantorelDlg::emitAwayChanged() {
    Q_EMIT awayChanged(!isVisible() || isMinimized());
}

void CVantorelDlg::onFocusWindowChanged(QWindow *focusWindow) {
    // Focus passing between the program's own windows (a message box, a popup list or menu)
    // is no coming back; focus from another program is.
    const bool fromElsewhere = !m_ownWindowHadFocus;
    m_ownWindowHadFocus = focusWindow != nullptr;
    if (fromElsewhere && focusWindow == windowHandle() && m_firstPaintingDone) {
        onWindowBack();
    }
}

void CVantorelDlg::onFirstExposure() {
    m_firstPaintingDone = true;
    onWindowBack();
    keepOnScreen();
    fitActionListPopup();
    m_session.firstShown();
    m_infoList->setFocus();
}

// The closed box is narrow; its opened list is as wide as its longest name, within the screen.
void CVantorelDlg::fitActionListPopup() {
    QAbstractItemView *list = m_actionCombo->view();
    const int wanted = list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                       2 * list->frameWidth();
    list->setMinimumWidth(std::min(wanted, screen()->availableGeometry().width()));
}

void CVantorelDlg::onWindowBack() {
    if (isMinimized()) {
        return;
    }
    // Coming back into view ends an entry in progress, as a click elsewhere would.
    m_startButton->setFocus();
    const int start = ButtonRecordOf(Control::StartButton);
    setButtonFace(start, ButtonColors()[std::size_t(start)].normal);
}

// The frame fits within its screen's free area, the controls scrolling where they no longer fit.
void CVantorelDlg::keepOnScreen() {
    QRect frame = windowHandle()->frameGeometry();
    const QSize margins = frame.size() - size();
    const QSize fitting = sizeWithin(screen()->availableGeometry().size() - margins);
    if (fitting != size()) {
        resize(fitting);
        frame.setSize(fitting + margins);
    }
    if (const std::optional<QPoint> position =
            PositionOnScreens(frame.topLeft(), frame.size(), ScreenAreas())) {
        windowHandle()->setFramePosition(*position);
    }
}

// The window's own size, or the most of it that the area holds: a scroll bar that the narrower
// or lower window needs takes room of its own, so that it hides no control.
QSize CVantorelDlg::sizeWithin(const QSize &area) const {
    QSize wanted = m_content->minimumSize();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (wanted.width() > area.width()) {
        wanted.rheight() += scrollBar;
    }
    if (wanted.height() > area.height()) {
        wanted.rwidth() += scrollBar;
    }
    return wanted.boundedTo(area);
}

std::optional<int> CVantorelDlg::buttonRecordAt(const QPoint &pointer) const {
    if (!frameGeometry().contains(pointer)) {
        return std::nullopt;
    }
    for (int record = 0; record < ColoredButtonCount; ++record) {
        const QPushButton *button = m_buttons[std::size_t(record)];
        if (button->isVisible() &&
            QRect(button->mapToGlobal(QPoint(0, 0)), button->size()).contains(pointer)) {
            return record;
        }
    }
    return std::nullopt;
}

void CVantorelDlg::setButtonFace(int record, const QColor &color) {
    QPushButton *button = m_buttons[std::size_t(record)];
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::ButtonText, FaceTextColor);
    // A step button at rest, as those of a duration's year and month, shows it by a faint sign.
    QColor resting = FaceTextColor;
    resting.setAlpha(80);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, resting);
    button->setPalette(palette);
}

void CVantorelDlg::highlightButton(std::optional<int> under) {
    if (m_highlightedButton >= 0 && under != m_highlightedButton) {
        setButtonFace(m_highlightedButton, ButtonColors()[std::size_t(m_highlightedButton)].normal);
    }
    m_highlightedButton = under.value_or(-1);
    if (under) {
        setButtonFace(*under, HoverFaceColor);
    }
}

void CVantorelDlg::onLeftButtonDown(const QPoint &globalPosition) {
    const std::optional<int> pressed = buttonRecordAt(globalPosition);
    highlightButton(pressed);
    if (const std::optional<StepButton> button =
            pressed ? StepButtonOf(ButtonColors()[std::size_t(*pressed)].control) : std::nullopt) {
        m_heldStepRecord = pressed;
        m_session.pressStep(button->step);
    }
    // Validates the field being edited before the click takes effect.
    m_startButton->setFocus();
}

// The pointer's highlight follows the pointer as the window system tells of it entering and
// leaving a button, without asking where it is; a held step button that the pointer leaves is
// let go, never to repeat again while still held.
void CVantorelDlg::followPointer(int record, bool entered) {
    if (entered) {
        highlightButton(record);
        return;
    }
    if (m_highlightedButton == record) {
        highlightButton(std::nullopt);
    }
    if (m_heldStepRecord == record) {
        releaseHeldStep();
    }
}

void CVantorelDlg::releaseHeldStep() {
    m_heldStepRecord.reset();
    m_session.releaseStep();
}

void CVantorelDlg::goAway(bool hide) {
    if (hide) {
        this->hide();
    } else {
        showMinimized();
    }
}
