// Claims an activity's step for a press bound with its Press(). While the claim is on its way a second press, as of a
// double click, claims nothing: neither the step again nor one of the page that takes the place of an activity that
// its last step ended. The activities window keeps one for all its pages, and the one-coin offer one for its claim.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/click_handler.h"

class StepClaim {
public:
    PressBinding Press();
    // Whether it was sent.
    bool Send(u8 activity, i32 step);

private:
    SpendGuard m_Claiming{"An activity's claim"};
};
