// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AlertAccessible final : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::AlertMessage) {}
};

QAccessibleInterface *AlertFactory(const QString &className, QObject *object) {
    if ((className == u"Announcer" || className == u"WarningBar") && object->isWidgetType()) {
        return new AlertAccessible(static_cast<QWidget *>(object));
    }
    return nullptr;
}

} // namespace

void InstallAlertRole() {
    // Factories are kept for the process; one is enough however many windows there are.
    static const bool installed = [] {
        QAccessible::installFactory(AlertFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

Announcer::Announcer(QWidget *parent) : QWidget(parent) {
    InstallAlertRole();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    lower();
    hide();
}

void Announcer::announce(const QString &text) {
    setAccessibleName(text);
    // Showing anew is what makes the alert heard, also when the text is the same as before.
    hide();
    show();
    lower();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
