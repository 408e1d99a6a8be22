#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QWidget;
class Session;

// The program's icon in the desktop's tray while an action is armed, and whenever the window
// is hidden or minimized: the way back from an invisible window. Its tooltip names the armed
// action and the time left; its menu shows the window, stops the countdown, postpones it or
// quits.
class TrayIcon final : public QObject {
    Q_OBJECT
public:
    TrayIcon(Session &session, QWidget &window);
    ~TrayIcon() override;

    // Shows or hides the icon and renews its texts; the window calls it when it changes.
    void update();
    // Whether the icon is wanted now; a desktop without a tray shows none all the same.
    bool wanted() const;
    QString toolTip() const { return m_icon->toolTip(); }
    QMenu *menu() const { return m_menu; }

Q_SIGNALS:
    // A click on the icon, or its menu's first item: the window comes back.
    void windowWanted();

private:
    // The menu's texts, the tooltip and which items apply.
    void renewTexts();
    void retranslate();
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    Session &m_session;
    QWidget &m_window;
    QSystemTrayIcon *m_icon = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_show = nullptr;
    QAction *m_stop = nullptr;
    QAction *m_postpone = nullptr;
    QAction *m_quit = nullptr;
};
