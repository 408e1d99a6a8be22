target_sources(vantorel_core PRIVATE
    platform/LocalTime.h
    platform/Platform.h)
target_sources(vantorel_gui PRIVATE
    platform/DesktopPlatform.h
    platform/DesktopPlatform.cpp)
