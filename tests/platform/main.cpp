#include "support/TestMain.h"
#include "tst_DesktopPlatform.h"

#include <QApplication>

VANTOREL_TEST_MAIN(QApplication, TestDesktopPlatform)
