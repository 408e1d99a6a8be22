#include "support/TestMain.h"
#include "tst_Calendar.h"
#include "tst_EventDistance.h"
#include "tst_FieldEntry.h"
#include "tst_FieldSteps.h"
#include "tst_FieldTexts.h"
#include "tst_HeldStep.h"
#include "tst_IntegerValue.h"
#include "tst_NumberText.h"
#include "tst_TimeText.h"

VANTOREL_TEST_MAIN(QCoreApplication, TestNumberText, TestIntegerValue, TestTimeText, TestCalendar,
                   TestFieldTexts, TestFieldEntry, TestFieldSteps, TestHeldStep, TestEventDistance)
