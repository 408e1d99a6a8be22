// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up benchmark: a bare Qt dialog with controls of the same kinds at the
// same places as the program's window and a timer of the same period, and nothing else.
#include "FirstPaintReport.h"
#include "dialog/DialogTemplate.h"
#include "dialog/DialogUnits.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

QWidget *CreateControl(const ControlTemplate &control, QWidget *parent) {
    const QString text = QString::fromLatin1(control.templateText);
    switch (control.kind) {
    case ControlKind::Edit:
        return new QLineEdit(parent);
    case ControlKind::ColoredLabel:
        return new QLabel(text, parent);
    case ControlKind::Button:
        return new QPushButton(text, parent);
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        return combo;
    }
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::DropDownList:
        return new QComboBox(parent);
    case ControlKind::ProgramPane: {
        // Hidden until a program's end is chosen, as in the program.
        auto *pane = new QWidget(parent);
        pane->hide();
        return pane;
    }
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ReportFirstPaint(app);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Floor"));
    dialog.setFont(DialogFont());
    const DialogUnits units(dialog.font());
    for (const ControlTemplate &control : DialogControls()) {
        QWidget *widget = CreateControl(control, &dialog);
        QRect geometry = units.toPixels(control.dialogUnits);
        if (control.kind == ControlKind::ComboBox) {
            geometry.setHeight(widget->sizeHint().height());
        }
        widget->setGeometry(geometry);
    }
    dialog.resize(units.toPixels(QRect(QPoint(0, 0), DialogSizeInUnits)).size());
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &dialog, [] {});
    timer.start(250);
    dialog.show();
    return app.exec();
}
