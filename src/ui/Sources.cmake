target_sources(vantorel_gui PRIVATE
    ui/CColoredLabel.h
    ui/CColoredLabel.cpp
    ui/Fonts.h
    ui/Fonts.cpp
    ui/GroupFrameStyle.h
    ui/GroupFrameStyle.cpp
    ui/InfoLineList.h
    ui/InfoLineList.cpp
    ui/Looks.h
    ui/Looks.cpp
    ui/TrayIcon.h
    ui/TrayIcon.cpp
    ui/WholeLineDelegate.h
    ui/WholeLineDelegate.cpp)
