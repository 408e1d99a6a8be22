#pragma once

#include <QObject>

class TestValidateResetDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validateReportsTheDistance_data();
    void validateReportsTheDistance();
    void validateRefusesAnEventThatIsNotAhead();
    void resetShowsTheClockAndRecordsTheStop();
};
