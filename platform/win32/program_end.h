#pragma once

#include "window/settings_store.h"

// Leaves the message loop: the next GetMessage returns WM_QUIT and the program
// returns from its entry. The registry store writes through, so nothing is
// pending.
class Win32ProgramEnd : public ProgramEnd {
public:
    void endProgram() override;
};
