target_sources(vantorel_core PRIVATE
    ui/HelpHandler.cpp
    ui/Language.cpp
    ui/TextTables.h
    ui/TextTables.cpp)
target_sources(vantorel_gui PRIVATE
    ui/CColoredLabel.h
    ui/CColoredLabel.cpp
    ui/Fonts.h
    ui/Fonts.cpp
    ui/GroupFrameStyle.h
    ui/GroupFrameStyle.cpp
    ui/LanguageHandlers.cpp
    ui/Looks.h
    ui/Looks.cpp
    ui/StyleSetUp.cpp
    ui/TrayIcon.h
    ui/TrayIcon.cpp)
