target_sources(vantorel_core PRIVATE
    texts/TextTables.h
    texts/TextTables.cpp
    texts/Mnemonics.h
    texts/Mnemonics.cpp)
