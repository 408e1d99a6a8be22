#include "support/TestMain.h"
#include "tst_SingleInstance.h"
#include "tst_Termination.h"

#include <QApplication>

VANTOREL_TEST_MAIN(QApplication, TestSingleInstance, TestTermination)
