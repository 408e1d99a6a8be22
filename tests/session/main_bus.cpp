/*
 * Makes TestSessionOnTheBus a program of its own, with a QCoreApplication.
 */
#include "support/TestMain.h"
#include "tst_SessionOnTheBus.h"

#include <QCoreApplication>

VANTOREL_TEST_MAIN(QCoreApplication, TestSessionOnTheBus)
