/*
 * Declares TestFonts for the test list in tests/ui/main.cpp.
 */
#pragma once

#include <QObject>

class TestFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void largestSizeThatFitsTheCell_data();
    void largestSizeThatFitsTheCell();
};
