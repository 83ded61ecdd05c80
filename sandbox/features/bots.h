// The roster of bots, who fill seats, friend lists and rankings. Each has an account like a player's.
#pragma once

#include "sandbox/feature.h"

namespace sandbox {

class Bots final : public Feature {
public:
    using Feature::Feature;

    // Gives an account to each bot that has none yet.
    void OnStart() override;

    std::vector<Account*> All() const { return m_Sandbox.Accounts().Bots(); }
};

}  // namespace sandbox
