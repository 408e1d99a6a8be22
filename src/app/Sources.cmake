target_sources(vantorel_core PRIVATE
    app/CommandLine.h
    app/CommandLine.cpp
    app/Paths.h
    app/Paths.cpp)
target_sources(vantorel_gui PRIVATE
    app/CVantorelApp.h
    app/CVantorelApp.cpp)
# POSIX signals and Qt's local sockets; Windows has their forms still to come.
if(NOT WIN32)
    target_sources(vantorel_gui PRIVATE
        app/SingleInstance.h
        app/SingleInstance.cpp
        app/TerminationSignals.h
        app/TerminationSignals.cpp)
    target_link_libraries(vantorel_gui PUBLIC Qt6::Network)
endif()
