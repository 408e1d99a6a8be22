#pragma once

#include <QObject>

class TestNumberText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void padsToMinimumDigits_data();
    void padsToMinimumDigits();
    void twoDecimalsRoundLikePrintf_data();
    void twoDecimalsRoundLikePrintf();
};
