target_sources(vantorel_core PRIVATE
    countdown/ExecutedActionsRecord.h
    countdown/ExecutedActionsRecord.cpp)
target_sources(vantorel_core PRIVATE
    countdown/CountdownState.h)
target_sources(vantorel_gui PRIVATE
    countdown/ActionExecution.cpp
    countdown/StartHandler.cpp
    countdown/TimerHandler.cpp)
