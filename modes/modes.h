#pragma once

#include "window/form1.h"

// Binds the handlers of all three modes to a window and serves its mode buttons.
// Lives as long as the window it is bound to.
class Modes : public ModeProcedures {
public:
    explicit Modes(Form1& form);
    ~Modes() override;
    Modes(const Modes&) = delete;
    Modes& operator=(const Modes&) = delete;

    void Recalc_DN() override;
    void Recalc_Velocity() override;
    void Recalc_Flow() override;

private:
    Form1& m_form;
};
