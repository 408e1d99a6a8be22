// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTimer;
class QTreeView;
class Session;

// Chooses the program whose end the action waits for, from the user's running programs: their
// name, process id and window title, refreshed while the list is shown. What is typed into the
// search field narrows the list down to the programs that hold it anywhere; Up and Down move in
// the list meanwhile, Enter chooses, Escape leaves the choice as it was.
class ProgramPicker final : public QDialog {
    Q_OBJECT
public:
    ProgramPicker(Session &session, QWidget *parent);

    // The list is listed anew this often while it is shown, and never while it is not.
    static constexpr int RefreshIntervalMs = 2000;

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();
    // A row stays chosen while any is shown: the one chosen before, else the first.
    void keepARowChosen(qint64 pid);
    qint64 chosenPid() const;
    void showCount();

    Session &m_session;
    QLineEdit *m_search;
    QTreeView *m_list;
    QStandardItemModel *m_programs;
    QSortFilterProxyModel *m_shown;
    QCheckBox *m_byName;
    QLabel *m_count;
    QPushButton *m_choose;
    QTimer *m_refresh;
};
