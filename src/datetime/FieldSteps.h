// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"

// One press of a field's "+" (step 1) or "-" (step -1) button. The value stays
// within the button's bounds and never wraps around; only the hour's "+" carries
// over into the day, month and year. Nothing is validated: the texts are replaced
// by the stepped values. A duration's fields step within the ranges they take typed (days 0 to
// 999), its hour's "+" carrying over into the day.
void StepField(FieldTexts &fields, Field field, int step,
               FieldMeaning meaning = FieldMeaning::DateTime);
