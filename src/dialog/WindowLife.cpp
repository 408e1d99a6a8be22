#include "dialog/CVantorelDlg.h"

#include "datetime/HeldStep.h"
#include "datetime/NumberText.h"
#include "files/ExportHousekeeping.h"
#include "files/FileContext.h"

#include <QCursor>
#include <QDate>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>
#include <QWindowStateChangeEvent>

void CVantorelDlg::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized) &&
        !isMinimized()) {
        onExposed();
    }
}

void CVantorelDlg::onExposed() {
    if (isMinimized()) {
        return;
    }
    // Coming back into view ends an entry in progress, as a click elsewhere would.
    m_buttons[0]->setFocus();
    setButtonFace(0, ButtonColors()[0].normal);
    if (!m_firstPaintingDone) {
        runFirstPaintingSetUp();
    }
}

void CVantorelDlg::runFirstPaintingSetUp() {
    m_firstPaintingDone = true;
    move(m_settings.values.startPosition);
    ApplyLanguage();
    FileContext context = fileContext();
    const LocalTime today = m_platform.localTime();
    const int removed = RemoveOutdatedExports(m_paths.exportFolder,
                                              QDate(today.year, today.month, today.day), context);
    if (removed > 0) {
        AddInfoLine(m_texts.message(Msg::OutdatedExportsCleared) + NumberText(removed, 0));
    }
    m_infoList->setFocus();
}

std::optional<int> CVantorelDlg::buttonRecordUnderPointer() const {
    return buttonRecordAt(QCursor::pos());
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
    button->setPalette(palette);
}

void CVantorelDlg::updateHover() {
    highlightButton(buttonRecordUnderPointer());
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
    if (pressed && *pressed >= FirstStepButtonRecord && *pressed <= LastStepButtonRecord) {
        PressHeldButton(m_steps, *pressed, m_countdown.tickCounter);
    }
    // Validates the field being edited before the click takes effect.
    m_buttons[0]->setFocus();
}
