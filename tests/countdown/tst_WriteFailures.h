/*
 * Declares a Qt Test class of two tests, the first run per data row.
 */
#pragma once

#include <QObject>

class TestWriteFailures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unwritableExportIsReportedInTheCurrentLanguage_data();
    void unwritableExportIsReportedInTheCurrentLanguage();
    void unwritableSettingsAtClosingGoIntoTheExportFile();
};
