target_sources(vantorel_core PRIVATE
    countdown/CountdownState.h)
