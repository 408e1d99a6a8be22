target_sources(vantorel_core PRIVATE
    files/BilingualErrorText.h
    files/BilingualErrorText.cpp
    files/Commands.h
    files/Commands.cpp
    files/ErrorTexts.h
    files/ErrorTexts.cpp
    files/ExportHousekeeping.h
    files/ExportHousekeeping.cpp
    files/FileContext.h
    files/Folders.h
    files/Folders.cpp
    files/SaveLeftovers.h
    files/SaveLeftovers.cpp
    files/Settings.h
    files/Settings.cpp
    files/TextFile.h
    files/TextFile.cpp)
