/*
 * Declares one table-driven Qt test, run once per _data row.
 */
#pragma once

#include <QObject>

class TestTimeText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formsOfTheClock_data();
    void formsOfTheClock();
};
