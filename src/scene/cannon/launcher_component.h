// What a barrel's model says about itself, for GunBarrel.
#pragma once

#include "engine/scene/bindings.h"

class LauncherComponent final : public Component {
public:
    void Bind(Bindings& bindings) override {
        BIND_FIELD(m_ComponentCount);
        BIND_FIELD(m_MuzzleEft);
    }

    i32 m_ComponentCount = 0;  // How many of the first children recoil.
    bool m_MuzzleEft = false;  // Whether the third child after those is a ball in the muzzle.
};
