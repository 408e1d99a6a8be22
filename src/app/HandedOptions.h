// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CommandLine.h"

#include <QByteArray>

#include <optional>

// A later start's options as they travel to the program that runs in its folder, parsed once,
// by the later start: what it asks of the session (the request, or a control command). The
// folder it names is the running program's already, and --json is the later start's own.
QByteArray EncodeHandedOptions(const CommandLineOptions &options);
// Empty when the bytes hold no options, or more than them.
std::optional<CommandLineOptions> DecodeHandedOptions(const QByteArray &bytes);
