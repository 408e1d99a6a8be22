// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "texts/TextTables.h"

#include <QString>

#include <functional>

struct CommandLineOptions;

// The language of the person who started the program from a terminal or a script, as gettext
// reads the environment: LANGUAGE (its first German or English entry) unless the messages'
// locale is C, else the first of LC_ALL, LC_MESSAGES and LANG that is set. German for German,
// English for anything else.
Language CallerLanguage(const std::function<QString(const char *name)> &variable);
// The same, from this process's environment.
Language CallerLanguage();

// What a start that handed its options over prints of the running program's answer: for
// --status the report, as one sentence in the caller's language or, with --json, as the JSON
// object; for a control command that found nothing armed the caller's sentence for that;
// otherwise the answer as the running program wrote it.
QString ControlAnswerText(const CommandLineOptions &options, const QString &answer, int exitStatus,
                          Language language);
