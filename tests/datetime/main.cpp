// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestMain.h"
#include "tst_Calendar.h"
#include "tst_EventDistance.h"
#include "tst_FieldEntry.h"
#include "tst_FieldSteps.h"
#include "tst_FieldTexts.h"
#include "tst_HeldStep.h"
#include "tst_InputFieldsDialog.h"
#include "tst_IntegerValue.h"
#include "tst_NumberText.h"
#include "tst_StepButtonsDialog.h"
#include "tst_TimeText.h"
#include "tst_ValidateResetDialog.h"

#include <QApplication>

// Names the application class and the twelve test classes for one test program covering dates,
// times and their input fields. It is a QApplication because the dialog tests need widgets, which
// cannot be created without one.
VANTOREL_TEST_MAIN(QApplication, TestNumberText, TestIntegerValue, TestTimeText, TestCalendar,
                   TestFieldTexts, TestFieldEntry, TestFieldSteps, TestHeldStep, TestEventDistance,
                   TestInputFieldsDialog, TestStepButtonsDialog, TestValidateResetDialog)
