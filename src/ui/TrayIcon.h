// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSystemTrayIcon>

#include <memory>

class QAction;
class QMenu;
class Session;

// The program's icon in the desktop's tray while an action is armed, and whenever the window
// is hidden or minimized: the way back from an invisible window. Its tooltip names the armed
// action and the time left; its menu shows the window, stops the countdown, postpones it or
// quits. Which window it brings back, and what quitting closes, the program ties to it.
class TrayIcon final : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(Session &session, QObject *parent = nullptr);
    ~TrayIcon() override;

    // The window was hidden, minimized, or came back: the icon shows while it is away.
    void setWindowAway(bool away);
    // Shows or hides the icon and renews its texts.
    void update();
    // Whether the icon is wanted now; a desktop without a tray shows none all the same.
    bool wanted() const;
    QString toolTip() const { return m_icon->toolTip(); }
    QMenu *menu() const { return m_menu.get(); }

Q_SIGNALS:
    // A click on the icon, its menu's first item or its balloon: the window comes back.
    void windowWanted();
    // The menu's last item: the program ends as by its close box.
    void quitWanted();

private:
    // The menu's texts, the tooltip and which items apply.
    void renewTexts();
    void retranslate();
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    Session &m_session;
    // Until the window's first showing tells otherwise, a window about to show is not away.
    bool m_windowAway = false;
    QSystemTrayIcon *m_icon = nullptr;
    // A menu has no parent widget here: it is the icon's own.
    std::unique_ptr<QMenu> m_menu;
    QAction *m_show = nullptr;
    QAction *m_stop = nullptr;
    QAction *m_postpone = nullptr;
    QAction *m_quit = nullptr;
};
