// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProgramPicker.h"

#include "session/Session.h"
#include "texts/Mnemonics.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Shows the running programs in a list that a search field filters and a timer renews while the
// dialog is visible. The rows live in a standard item model, one per process id, and the view sees
// them through a sorting and filtering proxy, so row numbers of the view and of the model are not
// interchangeable. A refresh or a new search text settles which row is current, and that row is
// what accepting hands to the session, as an id with its name or as the name alone.
enum Column { NameColumn, PidColumn, TitleColumn, ColumnCount };
// Set on the name column's item only, so the id of a row is read by going to that column first.
constexpr int PidRole = Qt::UserRole;
// Sort keys stand apart from the shown text, which the filter goes on matching.
constexpr int SortRole = Qt::UserRole + 1;

} // namespace

ProgramPicker::ProgramPicker(Session &session, QWidget *parent)
    : QDialog(parent), m_session(session), m_search(new QLineEdit(this)),
      m_list(new QTreeView(this)), m_programs(new QStandardItemModel(0, ColumnCount, this)),
      m_shown(new QSortFilterProxyModel(this)), m_byName(new QCheckBox(this)),
      m_count(new QLabel(this)), m_choose(new QPushButton(this)), m_refresh(new QTimer(this)) {
    const TextTables &texts = session.texts();
    setObjectName(QStringLiteral("programPicker"));
    setWindowTitle(texts.message(Msg::PickerTitle));
    // Accepting and cancelling delete the dialog as well, so a pointer to it must not be used once
    // it has finished.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *searchLabel = new QLabel(WithMnemonic(texts.message(Msg::PickerSearch)), this);
    searchLabel->setBuddy(m_search);
    m_search->setObjectName(QStringLiteral("programSearchEdit"));
    m_search->setPlaceholderText(texts.message(Msg::PickerSearchHint));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(texts.message(Msg::PickerSearch).remove(u':'));
    m_search->setAccessibleDescription(texts.message(Msg::PickerSearchHint));
    m_search->installEventFilter(this);

    m_programs->setHorizontalHeaderLabels({texts.message(Msg::PickerName),
                                           texts.message(Msg::PickerPid),
                                           texts.message(Msg::PickerWindowTitle)});
    m_shown->setSourceModel(m_programs);
    // -1 matches against all columns, so part of an id or of a window title finds a row too.
    m_shown->setFilterKeyColumn(-1);
    m_shown->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_shown->setSortRole(SortRole);
    m_list->setObjectName(QStringLiteral("programList"));
    m_list->setAccessibleName(texts.message(Msg::PickerTitle));
    m_list->setModel(m_shown);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(NameColumn, Qt::AscendingOrder);
    m_list->header()->setStretchLastSection(true);
    m_list->setMinimumSize(460, 240);

    m_byName->setObjectName(QStringLiteral("programByNameCheckBox"));
    m_byName->setText(WithMnemonic(texts.message(Msg::PickerByName)));
    m_count->setObjectName(QStringLiteral("programCountLabel"));

    auto *buttons = new QDialogButtonBox(this);
    m_choose->setObjectName(QStringLiteral("programChooseButton"));
    m_choose->setText(WithMnemonic(texts.message(Msg::PickerChoose)));
    m_choose->setDefault(true);
    buttons->addButton(m_choose, QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(WithMnemonic(texts.message(Msg::PickerCancel)),
                                             QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("programCancelButton"));
    // Keeps Cancel from becoming the default button when it takes the focus.
    cancel->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(searchLabel);
    layout->addWidget(m_search);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_count);
    layout->addWidget(m_byName);
    layout->addWidget(buttons);
    setTabOrder(m_search, m_list);

    connect(buttons, &QDialogButtonBox::accepted, this, &ProgramPicker::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProgramPicker::reject);
    // This way in goes round the choose button and whether it is enabled, so accept() checks for a
    // current row itself.
    connect(m_list, &QTreeView::activated, this, &ProgramPicker::accept);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Read before the filter changes, since filtering out the current row moves or clears the
        // current index.
        const qint64 pid = chosenPid();
        m_shown->setFilterFixedString(text.trimmed());
        keepARowChosen(pid);
        showCount();
    });
    // Must follow setModel(), which gives the view a new selection model.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { m_choose->setEnabled(chosenPid() != 0); });
    m_refresh->setObjectName(QStringLiteral("programRefreshTimer"));
    m_refresh->setInterval(RefreshIntervalMs);
    connect(m_refresh, &QTimer::timeout, this, &ProgramPicker::refresh);

    const std::optional<WatchedProgram> &chosen = session.chosenProgram();
    m_byName->setChecked(chosen && chosen->byName());
    // The list has to be filled before an earlier choice can be found in it. For a choice by name,
    // setting the search text then filters through the handler above; for one by id, its row is
    // sought, and the first row taken if it has ended.
    refresh();
    if (chosen && chosen->byName()) {
        m_search->setText(chosen->name);
    } else {
        keepARowChosen(chosen ? chosen->pid : 0);
    }
    m_search->setFocus();
}

// Rows of programs still running stay as they are, so that the one marked stays marked and a
// screen reader has nothing new to say; ended ones go, new ones come in at their place.
void ProgramPicker::refresh() {
    QHash<qint64, RunningProgram> running;
    for (const RunningProgram &program : m_session.runningPrograms()) {
        running.insert(program.pid, program);
    }
    // From the last row up, as a removal shifts the rows below it: with row 3 gone, row 4 becomes
    // row 3 and a forward walk would skip it.
    for (int row = m_programs->rowCount() - 1; row >= 0; --row) {
        const qint64 pid = m_programs->item(row, NameColumn)->data(PidRole).toLongLong();
        const auto program = running.constFind(pid);
        if (program == running.cend()) {
            m_programs->removeRow(row);
            continue;
        }
        QStandardItem *title = m_programs->item(row, TitleColumn);
        if (title->text() != program->windowTitle) {
            title->setText(program->windowTitle);
            title->setData(program->windowTitle.toLower(), SortRole);
        }
        // What is left in the hash after the loop is the programs that have no row yet. The
        // iterator is not valid beyond this line.
        running.erase(program);
    }
    for (const RunningProgram &program : std::as_const(running)) {
        // The id in the sort key is padded to 20 digits because the key compares as text:
        // unpadded, 10 would come before 9.
        auto *name = new QStandardItem(program.name);
        name->setData(program.pid, PidRole);
        // By name, those of one name by their ids.
        name->setData(program.name.toLower() + u'\0' +
                          QStringLiteral("%1").arg(program.pid, 20, 10, QLatin1Char('0')),
                      SortRole);
        auto *number = new QStandardItem;
        number->setData(program.pid, Qt::DisplayRole);
        number->setData(program.pid, SortRole);
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *title = new QStandardItem(program.windowTitle);
        title->setData(program.windowTitle.toLower(), SortRole);
        // Appended in the hash's arbitrary order; the proxy sorts and filters the new rows into
        // place.
        m_programs->appendRow({name, number, title});
    }
    if (!m_list->currentIndex().isValid()) {
        keepARowChosen(0);
    }
    showCount();
}

// Makes the row with this id current, or the first one shown if the filter hides it or it is gone.
// Passing 0 asks for the first row. With nothing shown, the current index is cleared.
void ProgramPicker::keepARowChosen(qint64 pid) {
    QModelIndex row = m_shown->rowCount() > 0 ? m_shown->index(0, NameColumn) : QModelIndex();
    for (int index = 0; index < m_shown->rowCount(); ++index) {
        if (m_shown->index(index, NameColumn).data(PidRole).toLongLong() == pid) {
            row = m_shown->index(index, NameColumn);
            break;
        }
    }
    m_list->setCurrentIndex(row);
    if (row.isValid()) {
        m_list->scrollTo(row);
    }
    // Set here too, because a list that was empty and stays so sends no change of the current row.
    m_choose->setEnabled(row.isValid());
}

// The current cell may be in any column, hence the step to the name column. 0 means that no row is
// current.
qint64 ProgramPicker::chosenPid() const {
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? current.siblingAtColumn(NameColumn).data(PidRole).toLongLong() : 0;
}

void ProgramPicker::showCount() {
    // Shown rows first, then all: a search that leaves 3 of 120 programs fills in 3, then 120.
    m_count->setText(m_session.texts()
                         .message(Msg::PickerCount)
                         .arg(m_shown->rowCount())
                         .arg(m_programs->rowCount()));
}

// Without a current row the dialog stays open. The session gets the choice before the dialog
// finishes, so whoever waits for that finds it already made.
void ProgramPicker::accept() {
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid()) {
        return;
    }
    const QString name = current.siblingAtColumn(NameColumn).data().toString();
    // With the box checked the id is 0 and only the name counts; otherwise the id names the one
    // process.
    m_session.chooseProgram(m_byName->isChecked() ? WatchedProgram{0, name}
                                                  : WatchedProgram{chosenPid(), name});
    QDialog::accept();
}

// The search field keeps the focus while the arrows and page keys move in the list.
bool ProgramPicker::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Sent, not posted: the event still belongs to its sender. Returning true then keeps
            // the key from the search field.
            QCoreApplication::sendEvent(m_list, event);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The constructor has already filled the list, so the first renewal can wait a full interval.
void ProgramPicker::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    m_refresh->start();
}

// A hidden dialog stops asking the session for programs.
void ProgramPicker::hideEvent(QHideEvent *event) {
    m_refresh->stop();
    QDialog::hideEvent(event);
}
