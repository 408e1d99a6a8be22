# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the cross build's Windows programs need under Wine, as NAME=value entries for
# `cmake -E env` and the tests' ENVIRONMENT: the build's own Wine folder, and the folders of
# the Qt and MinGW runtime DLLs.
set(dll_folders ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(runtime_dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(
        COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime_dll}
        OUTPUT_VARIABLE dll_path
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(dll_path ${dll_path} REALPATH)
    get_filename_component(dll_folder ${dll_path} DIRECTORY)
    list(APPEND dll_folders ${dll_folder})
endforeach()
list(JOIN dll_folders ":" dll_search_path)
# Kept in the cache for scripts/windows.sh, which starts the Wine folder and packs the DLLs.
set(VANTOREL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine CACHE INTERNAL "The build's Wine folder")
set(VANTOREL_WINE_DLL_DIRS ${dll_search_path} CACHE INTERNAL "Folders of the runtime DLLs")

# Qt's offscreen platform on Windows loads its fonts from a folder rather than from the
# system: the DejaVu fonts that the native build's tests use too, on Wine's drive Z:.
set(VANTOREL_EMULATOR_ENVIRONMENT
    WINEPREFIX=${VANTOREL_WINE_PREFIX}
    VANTOREL_WINE_DLL_DIRS=${VANTOREL_WINE_DLL_DIRS}
    QT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/dejavu)
