target_sources(vantorel_core PRIVATE
    session/Session.h
    session/Session.cpp)
