target_sources(vantorel_core PRIVATE
    countdown/ActionExecution.cpp
    countdown/CountdownState.h
    countdown/ExecutedActionsRecord.h
    countdown/ExecutedActionsRecord.cpp
    countdown/StartHandler.cpp
    countdown/TimerHandler.cpp
    countdown/Warning.cpp)
