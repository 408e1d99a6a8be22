# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(vantorel_core PRIVATE
    files/BilingualErrorText.h
    files/BilingualErrorText.cpp
    files/Commands.h
    files/Commands.cpp
    files/ErrorTexts.h
    files/ErrorTexts.cpp
    files/ExecutedActionsRecord.h
    files/ExecutedActionsRecord.cpp
    files/ExportHousekeeping.h
    files/ExportHousekeeping.cpp
    files/ExportWriter.h
    files/ExportWriter.cpp
    files/FileContext.h
    files/Folders.h
    files/Folders.cpp
    files/Paths.h
    files/Paths.cpp
    files/SaveLeftovers.h
    files/SaveLeftovers.cpp
    files/Settings.h
    files/Settings.cpp
    files/TextFile.h
    files/TextFile.cpp
    files/FolderSafety.h
    files/FolderSafety.cpp)
