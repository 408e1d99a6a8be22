#include "support/TestMain.h"
#include "tst_CommandLine.h"
#include "tst_FirstStart.h"
#include "tst_HelpDocument.h"
#include "tst_SingleInstance.h"
#include "tst_StartOptions.h"
#include "tst_Termination.h"

#include <QApplication>

VANTOREL_TEST_MAIN(QApplication, TestCommandLine, TestHelpDocument, TestFirstStart,
                   TestSingleInstance, TestStartOptions, TestTermination)
