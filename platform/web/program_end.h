#pragma once

#include "window/settings_store.h"

// Tells the page that the program has ended; the page's start-up then says so
// and offers to start again.
class PageProgramEnd : public ProgramEnd {
public:
    void endProgram() override;
};
