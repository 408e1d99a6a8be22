#include "support/TestMain.h"
#include "tst_TextTables.h"

VANTOREL_TEST_MAIN(QCoreApplication, TestTextTables)
