target_sources(vantorel_core PRIVATE
    app/CommandLine.h
    app/CommandLine.cpp
    app/Paths.h
    app/Paths.cpp)
target_sources(vantorel_gui PRIVATE
    app/CVantorelApp.h
    app/CVantorelApp.cpp
    app/SingleInstance.h
    app/SingleInstance.cpp
    app/TerminationSignals.h
    app/TerminationSignals.cpp)
