// What happens when the player cannot pay for a shot: a lower bet if one will do, or else whatever this kind of table
// offers for getting more.
#pragma once

#include "base/ref.h"

class GoldShortage : public Referable {
public:
    struct Shot {
        i64 Balance = 0;
        u8 Consume = 0;
        u8 RateIndex = 0;
        bool UsesBulletSkill = false;
    };

    void Handle(const Shot& shot);

private:
    void IsGoldEnough();

    bool ISMoth = true;  // The match's top-up may be offered: it is not on screen already.
};
